/*
 * Hands its name to StandInStep; no list of reasons is requested or kept here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetBanReasonsCommand final : public StandInStep {
public:
    explicit GetBanReasonsCommand(inject::Injector& injector)
        : StandInStep(injector, "GetBanReasonsCommand") {}
};

}  // namespace qx::app
