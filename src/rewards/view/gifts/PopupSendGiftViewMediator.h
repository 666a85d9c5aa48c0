#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "resources/ImageService.h"
#include "rewards/view/gifts/GiftPopupServices.h"
#include "rewards/view/gifts/PopupSendGiftView.h"

namespace qx::rewards {

// Whether the signed-in player may send the gift, and where the market helps him when not.
struct GiftAffordability {
    // VIP-only gifts need VIP, then the balance must cover the price.
    static bool isGiftAvailable(const GiftItemModel& gift, const UserApplicationModel& me);
    // "vip", "coins" or "chips"; "" for a price the market does not sell.
    static std::string marketPage(const GiftItemModel& gift, const UserApplicationModel& me);
    // The buy label's locale key, in the same order of need.
    static std::string buyLabelKey(const GiftItemModel& gift, const UserApplicationModel& me);
};

// Shows the gift for one receiver, keeps the button's look to what the player can pay,
// hands the gift to the receiver's model (which sends it) and closes at once.
class PopupSendGiftViewMediator final : public inject::ViewMediator<PopupSendGiftView>,
                                        public resources::ILoadImageListener {
public:
    explicit PopupSendGiftViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;
    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    void onLoadImageError(const async::Error&, const resources::ImageRequestData&) override {}

private:
    void updateButton();
    void onSend();

    GiftPopupServices s_;
    std::shared_ptr<const GiftItemModel> gift_;
    std::shared_ptr<UserBaseModel> receiver_;
    std::string url_;
    std::shared_ptr<scene::Texture> texture_;
    sigc::connection currency_, vip_;
};

}  // namespace qx::rewards
