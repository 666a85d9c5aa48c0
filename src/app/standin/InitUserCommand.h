/*
 * Gives StandInStep its name and nothing else; no user is set up here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class InitUserCommand final : public StandInStep {
public:
    explicit InitUserCommand(inject::Injector& injector) : StandInStep(injector, "InitUserCommand") {}
};

}  // namespace qx::app
