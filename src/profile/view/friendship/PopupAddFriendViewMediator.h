/*
 * Declares the mediator that turns a tap in the add-friend popup into a friendship request, put
 * off until the tap has been handled.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "profile/view/friendship/PopupAddFriendView.h"

namespace qx::profile {

struct ProfileServices;

class PopupAddFriendViewMediator final : public inject::ViewMediator<PopupAddFriendView> {
public:
    explicit PopupAddFriendViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    void onAdd();

    std::shared_ptr<const ProfileServices> services_;
};

}  // namespace qx::profile
