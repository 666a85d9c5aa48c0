/*
 * Dresses the regular card as a double offer: the base step fills in the pack, then half the
 * amount is added as the old one and the caption is replaced. The x2 ribbon is made at the first
 * layout that has the main asset set and is kept for later ones.
 */
#include "market/view/products/DoubleBenefitMarketItemRenderer.h"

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
#include "theme/controls/AmountBlock.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/Ribbon.h"
#include "theme/controls/SaleItem.h"
#include "theme/popups/ViewEvents.h"

namespace qx::market {

void DoubleBenefitMarketItemRenderer::commitData() {
    // Has to run first: it clears the old amount and sets a caption of its own, which would undo
    // the values set below.
    MarketItemRenderer::commitData();
    const auto* item = product();
    if (!item) {
        return;
    }
    setOldAmount(amountOf(item->currency().amount() * 0.5));
    if (item->isHit()) {
        setHeaderText(context().phrase("popups.market.hit"));
        setHeaderBackGroundColor(HIT_COLOR);
    } else {
        setHeaderText(context().phrase("popups.market.doubleBenefit.caption"));
        setHeaderBackGroundColor(CAPTION_COLOR);
    }
}

void DoubleBenefitMarketItemRenderer::layOutExtras() {
    if (!x2_ && context().main) {
        x2_ = &addPart(std::make_unique<scene::Image>(context().main->getTexture("ribbon_x2")));
        x2_->setTouchable(false);
    }
    if (x2_) {
        // Directly under the caption: the small ribbon would hide behind it entirely.
        x2_->setScale(0.7);
        // With no caption the ribbon sits at the card's top edge. On a card 200 wide, a ribbon 40
        // wide goes to x 155, which leaves 5 on the right.
        const double captionBottom = header_ ? header_->y() + header_->actualHeight() : 0;
        x2_->setPosition(actualWidth() - 5 - x2_->width(), captionBottom);
        raisePart(*x2_);
    }
}

}  // namespace qx::market
