/*
 * Takes its run from StandInStep and supplies the name; no configuration is handled here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetRespectsConfigCommand final : public StandInStep {
public:
    explicit GetRespectsConfigCommand(inject::Injector& injector)
        : StandInStep(injector, "GetRespectsConfigCommand") {}
};

}  // namespace qx::app
