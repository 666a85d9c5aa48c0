#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/locale/ILocaleUtil.h"
#include "resources/ImageService.h"
#include "rewards/view/gifts/GiftPopupServices.h"

namespace qx {
class GiftItemModel;
class UserApplicationModel;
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

// A gift popup's big picture: asked for by the gift's icon, handed to show when it comes,
// and on the popup's close its load called off and its texture given back.
class Picture final : public resources::ILoadImageListener {
public:
    using Show = std::function<void(const std::shared_ptr<scene::Texture>&)>;

    explicit Picture(Show show) : show_(std::move(show)) {}
    // Nothing without images.
    void load(const GiftPopupServices& s, const std::string& iconUrl);
    void release(const GiftPopupServices& s);

    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    void onLoadImageError(const async::Error&, const resources::ImageRequestData&) override {}

private:
    Show show_;
    std::string url_;
    std::shared_ptr<scene::Texture> texture_;
};

// The gift on a send popup: its title, price, VIP mark and display time, with its big
// picture loading.
void showGift(SendGiftPopupBase& view, const GiftItemModel& gift, const GiftPopupServices& s,
              Picture& picture);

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

}  // namespace giftPopup

}  // namespace qx::rewards
