/*
 * Logs a warning in place of reconnecting; being a plain command, it reports no outcome.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class ServerReconnectCommand final : public StandInCommand {
public:
    explicit ServerReconnectCommand(inject::Injector& injector)
        : StandInCommand(injector, "ServerReconnectCommand") {}
};

}  // namespace qx::app
