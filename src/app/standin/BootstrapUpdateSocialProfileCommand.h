/*
 * Passes its name to StandInStep and overrides nothing, so no profile data is handled here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class BootstrapUpdateSocialProfileCommand final : public StandInStep {
public:
    explicit BootstrapUpdateSocialProfileCommand(inject::Injector& injector)
        : StandInStep(injector, "BootstrapUpdateSocialProfileCommand") {}
};

}  // namespace qx::app
