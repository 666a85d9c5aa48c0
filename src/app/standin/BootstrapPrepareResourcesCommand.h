/*
 * Only supplies a name to StandInStep; the step holds no state and loads nothing here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class BootstrapPrepareResourcesCommand final : public StandInStep {
public:
    explicit BootstrapPrepareResourcesCommand(inject::Injector& injector)
        : StandInStep(injector, "BootstrapPrepareResourcesCommand") {}
};

}  // namespace qx::app
