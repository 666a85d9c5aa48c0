#pragma once

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "rewards/view/gifts/GiftPopupServices.h"
#include "rewards/view/gifts/GiftPopupSteps.h"
#include "rewards/view/gifts/PopupReceivedGiftView.h"

namespace qx::rewards {

// Shows an owned gift with its sender as its visibility allows; the owner may delete
// it, and where the sender is shown his profile opens.
class PopupReceivedGiftViewMediator final : public inject::ViewMediator<PopupReceivedGiftView> {
public:
    static constexpr const char* SENDER_PREFIX_LOC = "popups.userProfilePopup.gifts.presented";
    static constexpr const char* PRIVATE_LOC = "popups.userProfilePopup.gifts.private";
    static constexpr const char* ANONYMOUS_LOC = "popups.userProfilePopup.gifts.anonymous";
    static constexpr const char* TILL_LOC = "popups.userProfilePopup.gifts.till";
    static constexpr const char* CREATE_LOC = "popups.userProfilePopup.gifts.create";
    static constexpr std::size_t NICK_CHARS = 20;

    explicit PopupReceivedGiftViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void setSenderTextAndShowButtons();
    void onRemove();
    void onProfile();

    GiftPopupServices s_;
    std::shared_ptr<UserGiftItemModel> gift_;
    std::shared_ptr<UserBaseModel> owner_;
    giftPopup::Picture picture_;
};

}  // namespace qx::rewards
