/*
 * Names a StandInStep and inherits its run unchanged; no gift data passes through here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetGiftsConfigCommand final : public StandInStep {
public:
    explicit GetGiftsConfigCommand(inject::Injector& injector)
        : StandInStep(injector, "GetGiftsConfigCommand") {}
};

}  // namespace qx::app
