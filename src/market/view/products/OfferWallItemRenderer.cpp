/*
 * Fills the offer wall card when its data is committed: an info phrase goes in the price label,
 * beside the product's amount, a fixed picture and a caption in the kind's own colour.
 */
#include "market/view/products/OfferWallItemRenderer.h"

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

// Does not call the base commit, so no countdown, ribbon or old price is touched here. Without a
// product it returns early and the card keeps its texts.
void OfferWallItemRenderer::commitData() {
    const auto* item = product();
    if (!item) {
        return;
    }
    setPriceLabelText(context().phrase("popups.market.offerWall.info"));
    setAmount(amountOf(item->currency().amount()));
    setIconTexture(context().marketTexture("market_chips_6"));
    setHeaderText(context().phrase("popups.market.offerWall.caption"));
    setHeaderBackGroundColor(CAPTION_COLOR);
}

}  // namespace qx::market
