/*
 * Declares the mediator that sets the invite popup's texts and closes it, holding the shared
 * services as read-only for as long as it lives.
 */
#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "profile/view/inviteFriend/PopupInviteFriendAfterReceiveLevel.h"

namespace qx::profile {

class PopupInviteFriendAfterReceiveLevelMediator final
    : public inject::ViewMediator<PopupInviteFriendAfterReceiveLevel> {
public:
    explicit PopupInviteFriendAfterReceiveLevelMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<const ProfileServices> services_;
};

}  // namespace qx::profile
