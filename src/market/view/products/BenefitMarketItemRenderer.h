/*
 * Declares the special-offer card, which overrides the base card's data, extra layout and tick
 * steps and adds a sale badge.
 */
#pragma once

#include <cstdint>
#include <string>

#include "market/view/products/MarketItemRenderer.h"
#include "theme/ThemeConstants.h"

namespace qx::theme {
class SaleItem;
}

namespace qx::market {

// The special offer: green border, sale badge, bonus ribbon and a countdown.
class BenefitMarketItemRenderer final : public MarketItemRenderer {
public:
    static constexpr std::uint32_t CAPTION_COLOR = theme::MARKET_BENEFIT_CAPTION_COLOR;
    static constexpr std::uint32_t BORDER_COLOR = theme::MARKET_BENEFIT_BORDER_COLOR;
    BenefitMarketItemRenderer(const MarketViewContext& context, CardClock clock, double width, double height);
    // Empty when there is no badge or the product has no old price.
    const std::string& saleText() const;

protected:
    void commitData() override;
    void layOutExtras() override;
    void onTimerTick(double left) override;

private:
    // Owned by the card's face; null when the context has no main asset set.
    theme::SaleItem* sale_ = nullptr;
};

}  // namespace qx::market
