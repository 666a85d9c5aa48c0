/*
 * Adds nothing to StandInStep but the step's name; work() is left to the base.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class BootstrapCreateNewUserSequenceCommand final : public StandInStep {
public:
    explicit BootstrapCreateNewUserSequenceCommand(inject::Injector& injector)
        : StandInStep(injector, "BootstrapCreateNewUserSequenceCommand") {}
};

}  // namespace qx::app
