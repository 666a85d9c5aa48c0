#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::app {

// The rewards' feature, with the neighbours that reach the profile and the notifications
// above it. Run by the service configuration.
void mapRewardsWiring(inject::Injector& injector);

// What needs the server: the configuration loads of the start-up under their step
// names (each behind its guard), the bonuses of the user-data step, the subscriptions
// that step makes, and the rewards' commands.
void mapRewardsSteps(inject::Injector& injector);

}  // namespace qx::app
