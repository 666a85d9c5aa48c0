/*
 * A StandInStep with its own name and no override, so the base decides what running it does.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class BootstrapGetMyUserSocialModelCommand final : public StandInStep {
public:
    explicit BootstrapGetMyUserSocialModelCommand(inject::Injector& injector)
        : StandInStep(injector, "BootstrapGetMyUserSocialModelCommand") {}
};

}  // namespace qx::app
