#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "rewards/view/gifts/GiftPopupServices.h"
#include "rewards/view/gifts/GiftPopupSteps.h"
#include "rewards/view/gifts/PopupSendGiftView.h"

namespace qx::rewards {

// Shows the gift for one receiver, keeps the button's look to what the player can pay,
// hands the gift to the receiver's model (which sends it) and closes at once.
class PopupSendGiftViewMediator final : public inject::ViewMediator<PopupSendGiftView> {
public:
    explicit PopupSendGiftViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void updateButton();
    void onSend();

    GiftPopupServices s_;
    std::shared_ptr<const GiftItemModel> gift_;
    std::shared_ptr<UserBaseModel> receiver_;
    giftPopup::Picture picture_;
    sigc::connection currency_, vip_;
};

}  // namespace qx::rewards
