/*
 * Decides whether the signed-in player can send a gift, where the market can help if not, and runs
 * the steps the gift popups share. The affordability checks test VIP before money, and the buy
 * label is chosen from the market page, so label and page cannot disagree. Picture keeps the
 * requested address and the delivered texture between load and release, which its owner must call
 * on closing.
 */
#include "rewards/view/gifts/GiftPopupSteps.h"

#include <cmath>

#include "resources/ImageService.h"
#include "rewards/view/gifts/SendGiftPopupBase.h"
#include "table/session/actions/SessionNeighbours.h"
#include "users/currency/Currency.h"
#include "users/profile/UserApplicationModel.h"
#include "users/rewards/GiftItemModel.h"

namespace qx::rewards {

// A gift without a price counts as unavailable. A balance equal to the price is enough: 50 chips
// buy a gift costing 50.
bool GiftAffordability::isGiftAvailable(const GiftItemModel& gift, const UserApplicationModel& me) {
    if (gift.vip() && !me.isVIP()) {
        return false;
    }
    const auto& price = gift.currency();
    return price && me.getCurrencyAmountById(price->id) >= price->amount;
}

// Looks only at VIP and the price's currency, not at the balance, so it also names a page for a
// gift the player can already afford.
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

namespace giftPopup {

void Picture::load(const GiftPopupServices& s, const std::string& iconUrl) {
    if (!s.images) {
        return;
    }
    // Kept because release must cancel with the same address the load was started with.
    url_ = s.bigGiftUrl(iconUrl);
    s.images->load(url_, *this, {}, BIG_PICTURE_PRIORITY);
}

void Picture::release(const GiftPopupServices& s) {
    if (s.images) {
        s.images->cancel(url_, *this);
        // Only a texture that has arrived is given back; a load still pending is dealt with by the
        // cancel above.
        if (texture_) {
            s.images->releaseTexture(texture_);
        }
    }
    texture_.reset();
}

void Picture::onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                                  const resources::ImageRequestData&) {
    texture_ = texture;
    show_(texture);
}

void showGift(SendGiftPopupBase& view, const GiftItemModel& gift, const GiftPopupServices& s,
              Picture& picture) {
    view.showPictureLoading();
    view.setTitle(s.texts->getPhrase("common.gifts." + gift.caption()));
    view.setPrice(gift.currency());
    view.setVipLabel(gift.vip());
    // Whole days only, the remainder is dropped: 60 hours gives 2, and 20 hours gives 0.
    view.setDisplayDuration(
        s.texts->getPhrase("popups.sendGift.displayDurationDays",
                           static_cast<long long>(std::trunc(gift.displayDurationHours() / 24))));
    picture.load(s, gift.iconUrl());
}

void showMarket(const GiftItemModel& gift, const GiftPopupServices& s) {
    const std::string page = GiftAffordability::marketPage(gift, *s.me);
    if (!page.empty() && s.market) {
        s.market->show(page);
    }
}

}  // namespace giftPopup

}  // namespace qx::rewards
