/*
 * Declares the offer wall card, which inherits the base card's constructors and replaces only the
 * step that fills in the product.
 */
#pragma once

#include <cstdint>

#include "market/view/products/MarketItemRenderer.h"
#include "theme/ThemeConstants.h"

namespace qx::market {

class OfferWallItemRenderer final : public MarketItemRenderer {
public:
    static constexpr std::uint32_t CAPTION_COLOR = theme::MARKET_OFFER_WALL_CAPTION_COLOR;
    using MarketItemRenderer::MarketItemRenderer;

protected:
    void commitData() override;
};

}  // namespace qx::market
