/*
 * Opens no connection: it logs a warning and reports success on a later turn.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class ServerConnectCommand final : public StandInStep {
public:
    explicit ServerConnectCommand(inject::Injector& injector)
        : StandInStep(injector, "ServerConnectCommand") {}
};

}  // namespace qx::app
