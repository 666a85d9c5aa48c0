/*
 * Ties StandInUserLoad to the collections listener, CollectionModel and the listener method for
 * completion. A change to that method's signature must be matched here, as its address is a
 * template argument.
 */
#pragma once

#include "app/standin/StandInUserLoad.h"
#include "users/UserListeners.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::app {

class GetUserCollectionsCommand final
    : public StandInUserLoad<IGetUserCollectionsListener, CollectionModel,
                             &IGetUserCollectionsListener::onGetUserCollectionsComplete> {
public:
    explicit GetUserCollectionsCommand(inject::Injector& injector)
        : StandInUserLoad(injector, "GetUserCollectionsCommand") {}
};

}  // namespace qx::app
