/*
 * Drives the rewarded video card, which is either open for a tap or locked with a countdown.
 * commitData() binds the card to its product, and the product's signals only mark the layout
 * stale. follow(), called from layOutExtras(), then derives text, tint, touch and lock picture
 * from the time left, so no separate state has to be kept in step.
 */
#include "market/view/products/RewardVideoAdItemRenderer.h"

#include <cmath>
#include <cstdio>

#include "base/market/MarketProductModel.h"
#include "core/utils/StringUtil.h"
#include "device/ads/AdsMarketProduct.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/Label.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/AmountBlock.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/Ribbon.h"
#include "theme/controls/SaleItem.h"
#include "theme/popups/ViewEvents.h"

namespace qx::market {

using ProductPtr = std::shared_ptr<app::MarketProductModel>;

// Both handlers capture this card, while the product can live longer than it.
RewardVideoAdItemRenderer::~RewardVideoAdItemRenderer() {
    enabled_.disconnect();
    timeLeft_.disconnect();
}

// The card can be given new data, so the old product's signals are cut first. Data that holds no
// video product leaves held_ null, and follow() then does nothing.
void RewardVideoAdItemRenderer::commitData() {
    enabled_.disconnect();
    timeLeft_.disconnect();
    const auto* held = data().get<ProductPtr>();
    held_ = held ? dynamic_cast<device::AdsMarketProduct*>(held->get()) : nullptr;
    if (!held_) {
        return;
    }
    enabled_ = held_->enabledChangeSignal().connect([this] { markStale(ui::Aspect::Layout); });
    timeLeft_ = held_->timeLeftChangeSignal().connect([this] { markStale(ui::Aspect::Layout); });
    setAmount(amountOf(held_->currency().amount()));
    setIconTexture(context().marketTexture("market_video_icon"));
}

void RewardVideoAdItemRenderer::layOutExtras() {
    follow();
}

void RewardVideoAdItemRenderer::follow() {
    if (!held_) {
        return;
    }
    // Less than one second left counts as open: 999 does, 1000 does not. NaN needs its own test
    // because each comparison with it is false, which would lock the card.
    const bool open = held_->timeLeftMilliseconds() < 1000 || std::isnan(held_->timeLeftMilliseconds());
    setTouchable(open);
    setEnabled(open);
    if (open) {
        setPriceLabelText(context().phrase("popups.market.rewardVideoAd.info"));
        setIconFilter(IconFilter::None);
        setIconColor(theme::NO_TINT);
        if (lock_) {
            removePart(*lock_);
            lock_ = nullptr;
        }
        return;
    }
    setPriceLabelText(formatMinutesUTC(held_->timeLeftMilliseconds()));
    setIconFilter(IconFilter::Desaturate);
    setIconColor(LOCKED_TINT);
    // The picture is made once per locked period and removed on opening. Without the main assets
    // the card is still locked, just without the picture.
    if (!lock_ && context().main) {
        lock_ = &addPart(std::make_unique<scene::Image>(context().main->getTexture(LOCK_ICON)));
        lock_->setTouchable(false);
    }
    if (lock_) {
        // Placed at each pass, as the card's width may have changed: a card 140 wide with a lock
        // 20 wide puts it at x 115.
        lock_->setPosition(actualWidth() - 5 - lock_->width(), 5);
        raisePart(*lock_);
    }
}

}  // namespace qx::market
