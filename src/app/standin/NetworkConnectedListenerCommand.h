/*
 * A start-up style step that logs its name, then reports success from a posted call, doing no
 * network work.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class NetworkConnectedListenerCommand final : public StandInStep {
public:
    explicit NetworkConnectedListenerCommand(inject::Injector& injector)
        : StandInStep(injector, "NetworkConnectedListenerCommand") {}
};

}  // namespace qx::app
