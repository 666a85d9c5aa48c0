#pragma once

#include <memory>
#include <string>

#include "core/locale/ILocaleUtil.h"
#include "rewards/view/gifts/GiftPopupServices.h"

namespace qx {
class GiftItemModel;
class UserApplicationModel;
namespace resources {
class ILoadImageListener;
}
namespace scene {
class Texture;
}
}  // namespace qx

namespace qx::rewards {

class SendGiftPopupBase;

// Whether the signed-in player may send the gift, and where the market helps him when not.
struct GiftAffordability {
    // VIP-only gifts need VIP, then the balance must cover the price.
    static bool isGiftAvailable(const GiftItemModel& gift, const UserApplicationModel& me);
    // "vip", "coins" or "chips"; "" for a price the market does not sell.
    static std::string marketPage(const GiftItemModel& gift, const UserApplicationModel& me);
    // The buy label's locale key, in the same order of need.
    static std::string buyLabelKey(const GiftItemModel& gift, const UserApplicationModel& me);
};

// What the gift popups' mediators do alike.
namespace giftPopup {

// The gift on a send popup: its title, price, VIP mark and display time, with its big
// picture loading; the picture's address, for the cancel ("" without images).
std::string showGift(SendGiftPopupBase& view, const GiftItemModel& gift, const GiftPopupServices& s,
                     resources::ILoadImageListener& listener);

// The send button's look and label, to what the player can pay.
template <class View>
void showButton(View& view, const GiftItemModel& gift, const GiftPopupServices& s) {
    if (GiftAffordability::isGiftAvailable(gift, *s.me)) {
        view.showSendButton();
        view.setButtonSendLabel(s.texts->getPhrase("popups.sendGift.sendGiftButtonLabelDefault"));
    } else {
        view.showBuyButton();
        view.setButtonSendLabel(s.texts->getPhrase(GiftAffordability::buyLabelKey(gift, *s.me)));
    }
}

// The market's page that would let the player send the gift, when the market sells it.
void showMarket(const GiftItemModel& gift, const GiftPopupServices& s);

// The picture's load called off and the texture given back, on the popup's close.
void releasePicture(const GiftPopupServices& s, const std::string& url,
                    resources::ILoadImageListener& listener, std::shared_ptr<scene::Texture>& texture);

}  // namespace giftPopup

}  // namespace qx::rewards
