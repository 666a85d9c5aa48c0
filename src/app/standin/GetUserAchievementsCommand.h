/*
 * Ties StandInUserLoad to one listener interface, the AchievementsBundle type and the listener
 * method for completion. The three arguments must match each other; the load itself is the base's.
 */
#pragma once

#include "app/standin/StandInUserLoad.h"
#include "users/UserListeners.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::app {

class GetUserAchievementsCommand final
    : public StandInUserLoad<IGetUserAchievementsListener, AchievementsBundle,
                             &IGetUserAchievementsListener::onGetUserAchievementsComplete> {
public:
    explicit GetUserAchievementsCommand(inject::Injector& injector)
        : StandInUserLoad(injector, "GetUserAchievementsCommand") {}
};

}  // namespace qx::app
