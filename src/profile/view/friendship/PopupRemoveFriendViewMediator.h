/*
 * Declares the mediator of the remove-friend popup, which holds the friend record from
 * initialize() until the tap that ends the friendship or the popup's closing.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "profile/view/friendship/PopupRemoveFriendView.h"

namespace qx::profile {

class PopupRemoveFriendViewMediator final : public inject::ViewMediator<PopupRemoveFriendView> {
public:
    explicit PopupRemoveFriendViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    void onRemove();

    std::shared_ptr<const ProfileServices> services_;
    std::shared_ptr<UserFriendModel> friend_;
};

}  // namespace qx::profile
