/*
 * Runs as a plain StandInStep under its own name; no wheel is created or configured here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class InitWheelOfFortuneCommand final : public StandInStep {
public:
    explicit InitWheelOfFortuneCommand(inject::Injector& injector)
        : StandInStep(injector, "InitWheelOfFortuneCommand") {}
};

}  // namespace qx::app
