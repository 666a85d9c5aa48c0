#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "rewards/view/gifts/GiftPopupServices.h"
#include "rewards/view/gifts/GiftPopupSteps.h"
#include "rewards/view/gifts/PopupSendGiftsView.h"

namespace qx {
namespace table {
class PokerGameModel;
}
}  // namespace qx

namespace qx::rewards {

// Shows the gift for the table the player sits at and sends it to every other player
// there in one request. One send waits at a time: the button takes no tap until the
// answer, so a double tap pays once. On "ok" or "noreceivers" the seated players get a
// local copy of the gift and the popup closes; "nomoney" opens the market.
class PopupSendGiftsViewMediator final : public inject::ViewMediator<PopupSendGiftsView> {
public:
    explicit PopupSendGiftsViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void updateButton();
    void onSend();
    void showMarket();

    GiftPopupServices s_;
    std::shared_ptr<const GiftItemModel> gift_;
    std::shared_ptr<table::PokerGameModel> game_;
    giftPopup::Picture picture_;
    sigc::connection currency_;
    bool sending_ = false;
    // Goes with this opening, so that a late answer leaves a later opening alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::rewards
