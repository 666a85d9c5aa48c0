/*
 * Leaves the step's whole run to StandInStep and only names it; no configuration is kept.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetCollectionsConfigCommand final : public StandInStep {
public:
    explicit GetCollectionsConfigCommand(inject::Injector& injector)
        : StandInStep(injector, "GetCollectionsConfigCommand") {}
};

}  // namespace qx::app
