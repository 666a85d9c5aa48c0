/*
 * Turns a product into a special-offer card: the base class places the common parts, while the
 * code here decides their texts, colours and picture. The data step runs inside the base draw,
 * before the parts are placed, and may start the countdown. Ticks then come through onTimerTick,
 * which ends the countdown in its last second.
 */
#include "market/view/products/BenefitMarketItemRenderer.h"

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

BenefitMarketItemRenderer::BenefitMarketItemRenderer(const MarketViewContext& context, CardClock clock,
                                                     double width, double height)
    : MarketItemRenderer(context, std::move(clock), width, height) {
    setHeaderBackGroundColor(CAPTION_COLOR);
    setBorderColor(BORDER_COLOR);
    setIsBorderEnabled(true);
    // Without the main asset set there is no badge, so later uses of sale_ check it for null.
    if (context.main) {
        auto sale = std::make_unique<theme::SaleItem>(*context.main);
        sale->setTouchable(false);
        sale_ = &addPart(std::move(sale));
    }
}

const std::string& BenefitMarketItemRenderer::saleText() const {
    static const std::string none;
    return sale_ ? sale_->text() : none;
}

// Replaces the base step without calling it, so it has to stop the former countdown and clear the
// old amount itself.
void BenefitMarketItemRenderer::commitData() {
    stopDateTimer();
    setOldAmount("");
    setIsShowTimer(false);
    const auto* item = product();
    if (!item) {
        return;
    }
    setHeaderText(context().phrase("popups.market.benefit.caption"));
    setHeaderBackGroundColor(CAPTION_COLOR);
    setPriceLabelText(item->priceToString());
    setAmount(amountOf(item->currency().amount()));
    setIconTexture(context().marketTexture(item->currency().id() == 0 ? "market_chips_6" : "market_coins_6"));
    setOldPriceLabelText(item->hasOldPrice() ? item->oldPriceToString() : std::string());
    // Looks at the first bonus alone: id 10 gets the phrase with its amount, another id a plain
    // "+bonus", and no bonus empties the text, which takes the ribbon off.
    if (const app::Currency* bonus = item->getBonusByIndex(0)) {
        setRibbonText(bonus->id() == 10
                          ? context().phrase("popups.market.benefit.vipBonus", amountOf(bonus->amount()))
                          : std::string("+bonus"));
    } else {
        setRibbonText("");
    }
    if (sale_) {
        // The percentage is cut, not rounded: 25.8 gives "-25%".
        sale_->setText(
            item->hasOldPrice()
                ? "-" + std::to_string(static_cast<long long>(std::trunc(item->howManyPercentHasChanged()))) +
                      "%"
                : std::string());
    }
    if (item->isExpiring()) {
        // Must be set before the start, because startDateTimer ticks once immediately and goes on
        // ticking only if this flag is still on. For an offer already over, that first tick turns
        // it off again and no timer is drawn.
        setIsShowTimer(true);
        startDateTimer(item->endDateMilliseconds());
    }
}

void BenefitMarketItemRenderer::onTimerTick(double left) {
    // With 1000 ms left the countdown goes away; with 1001 it still reads 00:00:01.
    if (left <= 1000) {
        setIsShowTimer(false);
        stopDateTimer();
        return;
    }
    MarketItemRenderer::onTimerTick(left);
}

void BenefitMarketItemRenderer::layOutExtras() {
    if (sale_) {
        sale_->validate();
        sale_->setPosition(-5, 15);
        sale_->setVisible(StringUtil::isTextValid(sale_->text()));
        // The base has just raised the border to the top, so the badge is raised after it to lie
        // over it.
        raisePart(*sale_);
    }
}

}  // namespace qx::market
