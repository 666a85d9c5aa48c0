/*
 * A plain command, not an asynchronous step: it logs a warning and returns, with no completion to
 * wait for.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class ServerDisconnectCommand final : public StandInCommand {
public:
    explicit ServerDisconnectCommand(inject::Injector& injector)
        : StandInCommand(injector, "ServerDisconnectCommand") {}
};

}  // namespace qx::app
