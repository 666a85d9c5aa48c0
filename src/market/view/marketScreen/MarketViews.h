#pragma once

#include <memory>

#include "market/view/marketScreen/MarketView.h"

namespace qx::inject {
class MediatorMap;
}

namespace qx::market {

// The market with its four pages, drawn with the context's textures and texts.
std::unique_ptr<MarketView> makeMarketView(const MarketViewContext& context);

// The market's mediators: the screen, the product pages, the VIP and exchange pages,
// the three offer popups.
void mapMarketMediators(inject::MediatorMap& mediators);

}  // namespace qx::market
