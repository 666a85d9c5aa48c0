/*
 * Checks no registration: it logs a warning and completes with success, so the sequence continues.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class ValidateRegisterSnGCommand final : public StandInStep {
public:
    explicit ValidateRegisterSnGCommand(inject::Injector& injector)
        : StandInStep(injector, "ValidateRegisterSnGCommand") {}
};

}  // namespace qx::app
