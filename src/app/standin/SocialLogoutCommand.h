/*
 * Signs nobody out by itself: running it only logs a warning, and no completion is reported.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class SocialLogoutCommand final : public StandInCommand {
public:
    explicit SocialLogoutCommand(inject::Injector& injector)
        : StandInCommand(injector, "SocialLogoutCommand") {}
};

}  // namespace qx::app
