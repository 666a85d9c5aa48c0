/*
 * Names the step for StandInStep and leaves work() alone; no membership check is made here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class CheckGroupIsMemberCommand final : public StandInStep {
public:
    explicit CheckGroupIsMemberCommand(inject::Injector& injector)
        : StandInStep(injector, "CheckGroupIsMemberCommand") {}
};

}  // namespace qx::app
