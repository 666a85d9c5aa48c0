#pragma once

#include <cstdint>

#include "market/view/products/MarketItemRenderer.h"
#include "theme/ThemeConstants.h"

namespace qx::scene {
class Image;
}

namespace qx::market {

// A double offer: half the amount crossed out and the "x2" ribbon in the top right corner.
class DoubleBenefitMarketItemRenderer final : public MarketItemRenderer {
public:
    static constexpr std::uint32_t CAPTION_COLOR = theme::MARKET_DOUBLE_CAPTION_COLOR;
    using MarketItemRenderer::MarketItemRenderer;

protected:
    void commitData() override;
    void layOutExtras() override;

private:
    scene::Image* x2_ = nullptr;
};

}  // namespace qx::market
