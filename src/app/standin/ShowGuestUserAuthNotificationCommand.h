/*
 * Shows no notification to the guest: it logs a warning and completes, so a waiting sequence moves
 * on.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class ShowGuestUserAuthNotificationCommand final : public StandInStep {
public:
    explicit ShowGuestUserAuthNotificationCommand(inject::Injector& injector)
        : StandInStep(injector, "ShowGuestUserAuthNotificationCommand") {}
};

}  // namespace qx::app
