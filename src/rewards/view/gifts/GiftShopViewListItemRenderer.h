#pragma once

#include <memory>

#include "platform/ui/UiFwd.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "resources/ImageService.h"
#include "users/rewards/GiftItemModel.h"

namespace qx::scene {
class Image;
}
namespace qx::theme {
class CurrencyContainer;
class ImageContainer;
}  // namespace qx::theme

namespace qx::rewards {

class GiftShopViewListItemRenderer;

// {prev, data} of "on_commit_data", with the tile whose picture is to load.
struct GiftTileCommit {
    std::shared_ptr<const GiftItemModel> prev;
    std::shared_ptr<const GiftItemModel> data;
    GiftShopViewListItemRenderer* tile = nullptr;
};

// One gift of the shop's grid: its picture (a spinner until it loads), its price and,
// for a gift only VIP players may send, the VIP corner.
class GiftShopViewListItemRenderer final : public ui::LayoutGroupListItemRenderer,
                                           public resources::ILoadImageListener {
public:
    static constexpr const char* ON_COMMIT_DATA = "on_commit_data";
    static constexpr const char* ON_TRIGGERED = "on_triggered";

    GiftShopViewListItemRenderer(const ui::IAssetManager& assets, double width, double height,
                                 double stageHeight);
    ~GiftShopViewListItemRenderer() override;

    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    void onLoadImageError(const async::Error&, const resources::ImageRequestData&) override {}
    void clear();
    const std::shared_ptr<scene::Texture>& texture() const;

    const std::shared_ptr<const GiftItemModel>& gift() const { return gift_; }
    theme::ImageContainer& picture() const { return *picture_; }
    theme::CurrencyContainer& price() const { return *price_; }
    bool isVipShown() const { return vipShown_; }

protected:
    void commitData() override;

private:
    const ui::IAssetManager& assets_;
    std::shared_ptr<const GiftItemModel> gift_;
    theme::ImageContainer* picture_ = nullptr;
    theme::CurrencyContainer* price_ = nullptr;
    scene::Image* vip_ = nullptr;
    std::unique_ptr<scene::Image> spareVip_;
    bool vipShown_ = false;
};

}  // namespace qx::rewards
