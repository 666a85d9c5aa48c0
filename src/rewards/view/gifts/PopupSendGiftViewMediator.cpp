#include "rewards/view/gifts/PopupSendGiftViewMediator.h"

#include <cmath>

#include "core/locale/ILocaleUtil.h"
#include "rewards/service/gifts/GiftsService.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::rewards {

bool GiftAffordability::isGiftAvailable(const GiftItemModel& gift, const UserApplicationModel& me) {
    if (gift.vip() && !me.isVIP()) {
        return false;
    }
    const auto& price = gift.currency();
    return price && me.getCurrencyAmountById(price->id) >= price->amount;
}

std::string GiftAffordability::marketPage(const GiftItemModel& gift, const UserApplicationModel& me) {
    if (gift.vip() && !me.isVIP()) {
        return "vip";
    }
    const auto& price = gift.currency();
    if (price && price->id == CurrencyType::COINS) {
        return "coins";
    }
    if (price && price->id == CurrencyType::CHIPS) {
        return "chips";
    }
    return {};
}

std::string GiftAffordability::buyLabelKey(const GiftItemModel& gift, const UserApplicationModel& me) {
    const std::string page = marketPage(gift, me);
    if (page == "vip") {
        return "popups.sendGift.sendGiftButtonLabelBuyVIP";
    }
    if (page == "coins") {
        return "popups.sendGift.sendGiftButtonLabelBuyCoins";
    }
    if (page == "chips") {
        return "popups.sendGift.sendGiftButtonLabelBuyChips";
    }
    return "popups.sendGift.sendGiftButtonLabelDefault";
}

PopupSendGiftViewMediator::PopupSendGiftViewMediator(inject::Injector& injector)
    : ViewMediator(injector), s_(*injector.getInstance<GiftPopupServices>()) {}

void PopupSendGiftViewMediator::initialize() {
    auto& v = view();
    if (const auto* data = v.data().get<SendGiftPopupData>()) {
        gift_ = data->gift;
        receiver_ = data->user;
    }
    addViewListener(v, PopupSendGiftView::ON_BUTTON_SEND_TRIGGERED, [this](events::Event&) { onSend(); });
    addViewListener(v, "close", [this](events::Event&) { s_.popups->closePopup(&view()); });
    if (!gift_) {
        return;
    }
    v.showPictureLoading();
    v.setTitle(s_.texts->getPhrase("common.gifts." + gift_->caption()));
    v.setPrice(gift_->currency());
    v.setVipLabel(gift_->vip());
    v.setDisplayDuration(
        s_.texts->getPhrase("popups.sendGift.displayDurationDays",
                            static_cast<long long>(std::trunc(gift_->displayDurationHours() / 24))));
    if (s_.images) {
        url_ = s_.bigGiftUrl(gift_->iconUrl());
        s_.images->load(url_, *this, {}, BIG_PICTURE_PRIORITY);
    }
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
    if (GiftAffordability::isGiftAvailable(*gift_, *s_.me)) {
        view().showSendButton();
        view().setButtonSendLabel(s_.texts->getPhrase("popups.sendGift.sendGiftButtonLabelDefault"));
    } else {
        view().showBuyButton();
        view().setButtonSendLabel(s_.texts->getPhrase(GiftAffordability::buyLabelKey(*gift_, *s_.me)));
    }
}

void PopupSendGiftViewMediator::onSend() {
    if (!gift_ || !receiver_) {
        return;
    }
    if (!GiftAffordability::isGiftAvailable(*gift_, *s_.me)) {
        const std::string page = GiftAffordability::marketPage(*gift_, *s_.me);
        if (!page.empty() && s_.market) {
            s_.market->show(page);
        }
        return;
    }
    const auto& price = gift_->currency();
    const std::string message =
        price && price->id == CurrencyType::COINS ? view().getMessage() : std::string();
    auto record = s_.gifts->getUserGiftItemModelFactory(*gift_, view().getSelectedVisibility(), message);
    receiver_->sendGift(record);
    s_.popups->closePopup(&view());
}

void PopupSendGiftViewMediator::onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                                                    const resources::ImageRequestData&) {
    texture_ = texture;
    view().setImage(texture);
}

void PopupSendGiftViewMediator::destroy() {
    if (s_.images) {
        s_.images->cancel(url_, *this);
        if (texture_) {
            s_.images->releaseTexture(texture_);
        }
    }
    texture_.reset();
    currency_.disconnect();
    vip_.disconnect();
    gift_.reset();
    receiver_.reset();
}

}  // namespace qx::rewards
