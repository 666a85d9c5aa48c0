/*
 * Sends no sign-in to the server, yet completes with success after its warning.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class ServerAuthCommand final : public StandInStep {
public:
    explicit ServerAuthCommand(inject::Injector& injector) : StandInStep(injector, "ServerAuthCommand") {}
};

}  // namespace qx::app
