/*
 * Runs the popup that sends a gift to one player. initialize takes gift and receiver from the
 * view's data, shows the gift and subscribes to currency and VIP changes, each of which refreshes
 * the button. A tap on the button ends either in the market, when the gift is not available to the
 * player, or in a record handed to the receiver's model.
 */
#include "rewards/view/gifts/PopupSendGiftViewMediator.h"

#include "core/locale/ILocaleUtil.h"
#include "rewards/service/gifts/GiftsService.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::rewards {

PopupSendGiftViewMediator::PopupSendGiftViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      s_(*injector.getInstance<GiftPopupServices>()),
      picture_([this](const std::shared_ptr<scene::Texture>& texture) { view().setImage(texture); }) {}

void PopupSendGiftViewMediator::initialize() {
    auto& v = view();
    if (const auto* data = v.data().get<SendGiftPopupData>()) {
        gift_ = data->gift;
        receiver_ = data->user;
    }
    addViewListener(v, PopupSendGiftView::ON_BUTTON_SEND_TRIGGERED, [this](events::Event&) { onSend(); });
    addViewListener(v, "close", [this](events::Event&) { s_.popups->closePopup(&view()); });
    // The listeners above exist even without a gift, which is why onSend checks for one itself.
    // The subscriptions below come after this check, so updateButton can dereference gift_ freely.
    if (!gift_) {
        return;
    }
    giftPopup::showGift(v, *gift_, s_, picture_);
    const auto& price = gift_->currency();
    if (price && price->id == CurrencyType::COINS) {
        v.onInputMessage();
    } else {
        v.offInputMessage();
    }
    updateButton();
    currency_ =
        s_.me->addUpdateCurrencyListener([this](const std::shared_ptr<Currency>&) { updateButton(); });
    vip_ = s_.me->addUpdateVipListener([this] { updateButton(); });
}

void PopupSendGiftViewMediator::updateButton() {
    giftPopup::showButton(view(), *gift_, s_);
}

void PopupSendGiftViewMediator::onSend() {
    if (!gift_ || !receiver_) {
        return;
    }
    if (!GiftAffordability::isGiftAvailable(*gift_, *s_.me)) {
        giftPopup::showMarket(*gift_, s_);
        return;
    }
    const auto& price = gift_->currency();
    // The same coin test as in initialize: a gift with another price, or none, goes out with an
    // empty message.
    const std::string message =
        price && price->id == CurrencyType::COINS ? view().getMessage() : std::string();
    // Visibility and message are read before the popup closes, because the view's onStop switches
    // both radios off.
    auto record = s_.gifts->getUserGiftItemModelFactory(*gift_, view().getSelectedVisibility(), message);
    receiver_->sendGift(record);
    s_.popups->closePopup(&view());
}

void PopupSendGiftViewMediator::destroy() {
    picture_.release(s_);
    currency_.disconnect();
    vip_.disconnect();
    gift_.reset();
    receiver_.reset();
}

}  // namespace qx::rewards
