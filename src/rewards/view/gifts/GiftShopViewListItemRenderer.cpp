/*
 * Draws one gift tile and reuses it as the list hands it other gifts. The constructor builds the
 * background, picture and price once; each commit then swaps the gift, announces the change and
 * updates the price and VIP corner. The tile does not load its picture itself: the announced event
 * carries the old gift, the new one and the tile, and the picture comes back through the image
 * listener.
 */
#include "rewards/view/gifts/GiftShopViewListItemRenderer.h"

#include <algorithm>

#include "core/events/DataEvent.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ImageContainer.h"
#include "theme/popups/ViewEvents.h"

namespace qx::rewards {

namespace {
constexpr double kPictureWidth = 0.95;
constexpr double kPictureHeight = 0.7;
// Sizes ending in Shp are in hundredths of the stage height: on a stage 800 high, 2 is 16 pixels.
constexpr double kPictureRaiseShp = 2;
constexpr double kPriceBottomShp = 0.8;
constexpr double kPriceIconShp = 3;
constexpr double kVipBox = 30;
}  // namespace

GiftShopViewListItemRenderer::GiftShopViewListItemRenderer(const ui::IAssetManager& assets, double width,
                                                           double height, double stageHeight)
    : assets_(assets) {
    const double shp = stageHeight / 100;
    setLayout(std::make_shared<ui::AnchorLayout>());
    setSize(width, height);
    auto background = assets.getScale9Image("marketPopup_offerBackground");
    background->setSize(width, height);
    addChild(std::move(background));

    auto picture = std::make_unique<theme::ImageContainer>(assets);
    picture->setSize(width * kPictureWidth, height * kPictureHeight);
    auto pictureAnchor = std::make_shared<ui::AnchorLayoutData>();
    pictureAnchor->horizontalCenter = 0;
    // Negative moves the picture up from the centre, leaving room for the price below.
    pictureAnchor->verticalCenter = -shp * kPictureRaiseShp;
    picture->setLayoutData(pictureAnchor);
    picture->setTouchable(false);
    picture_ = &addChild(std::move(picture));

    auto price = std::make_unique<theme::CurrencyContainer>(assets, theme::CurrencyContainer::CHIPS_ICON,
                                                            shp * kPriceIconShp);
    auto priceAnchor = std::make_shared<ui::AnchorLayoutData>();
    priceAnchor->horizontalCenter = 0;
    priceAnchor->bottom = shp * kPriceBottomShp;
    price->setLayoutData(priceAnchor);
    price->setTouchable(false);
    price_ = &addChild(std::move(price));
}

GiftShopViewListItemRenderer::~GiftShopViewListItemRenderer() = default;

// Stops early for missing data and for the gift already shown, so a repeated commit neither drops
// the picture nor asks for it again.
void GiftShopViewListItemRenderer::commitData() {
    const auto* item = data().get<std::shared_ptr<const GiftItemModel>>();
    if (item == nullptr || !*item) {
        return;
    }
    if (gift_ && gift_->presentId() == (*item)->presentId()) {
        return;
    }
    picture_->removeImage();
    // Built before gift_ is replaced, so that it still holds the previous gift, which is null on
    // the first commit.
    DataEvent commit(ON_COMMIT_DATA, GiftTileCommit{gift_, *item, this}, true);
    gift_ = *item;
    theme::announce(*this, commit);
    // Chips and coins are the currencies shown; a gift with another currency or no price hides the
    // price, and a later commit can bring it back.
    if (const auto& currency = gift_->currency();
        currency && (currency->id == CurrencyType::CHIPS || currency->id == CurrencyType::COINS)) {
        price_->setVisible(true);
        price_->setCurrency(currency->id, currency->amount);
    } else {
        price_->setVisible(false);
    }
    // The label is made on the first VIP gift and then moves between the tile and spareVip_, which
    // owns it while it is hidden.
    if (gift_->vip() && !vipShown_) {
        if (!spareVip_) {
            auto vip = std::make_unique<scene::Image>(assets_.getTexture("giftVipLabelAngular"));
            const double tw = vip->width() > 0 ? vip->width() : kVipBox;
            const double th = vip->height() > 0 ? vip->height() : kVipBox;
            // The smaller ratio keeps the proportions inside the box: a 60 by 40 texture is scaled
            // by 0.5 to 30 by 20.
            const double scale = std::min(kVipBox / tw, kVipBox / th);
            vip->setSize(tw * scale, th * scale);
            vip->setTouchable(false);
            spareVip_ = std::move(vip);
        }
        spareVip_->setPosition(actualWidth() - spareVip_->width(), 0);
        vip_ = &addChild(std::move(spareVip_));
        vipShown_ = true;
    } else if (!gift_->vip() && vipShown_) {
        // removeChild returns ownership as a base type; the cast is valid because vip_ was added
        // as an Image.
        spareVip_.reset(static_cast<scene::Image*>(removeChild(*vip_).release()));
        vip_ = nullptr;
        vipShown_ = false;
    }
}

void GiftShopViewListItemRenderer::onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                                                       const resources::ImageRequestData&) {
    picture_->setTexture(texture);
}

void GiftShopViewListItemRenderer::clear() {
    picture_->clear();
}

const std::shared_ptr<scene::Texture>& GiftShopViewListItemRenderer::texture() const {
    return picture_->texture();
}

}  // namespace qx::rewards
