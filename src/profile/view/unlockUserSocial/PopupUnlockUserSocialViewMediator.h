/*
 * Decides what the unlock popup shows and what its button does, from the balance and the VIP state
 * of services_->me.
 */
#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialView.h"

namespace qx::profile {

class PopupUnlockUserSocialViewMediator final : public inject::ViewMediator<PopupUnlockUserSocialView> {
public:
    explicit PopupUnlockUserSocialViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    bool isFree() const;
    bool isAffordable() const;
    void updateButton();
    void onUnlock();

    std::shared_ptr<const ProfileServices> services_;
    // The player to be opened; null without opening data and after destroy.
    std::shared_ptr<UserBaseModel> user_;
};

}  // namespace qx::profile
