#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class BootstrapSocialAuthCommand final : public StandInStep {
public:
    explicit BootstrapSocialAuthCommand(inject::Injector& injector)
        : StandInStep(injector, "BootstrapSocialAuthCommand") {}
};

}  // namespace qx::app
