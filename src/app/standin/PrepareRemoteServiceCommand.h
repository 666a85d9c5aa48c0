/*
 * Keeps a place in a command sequence: logs its name and completes successfully on a later loop
 * turn.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class PrepareRemoteServiceCommand final : public StandInStep {
public:
    explicit PrepareRemoteServiceCommand(inject::Injector& injector)
        : StandInStep(injector, "PrepareRemoteServiceCommand") {}
};

}  // namespace qx::app
