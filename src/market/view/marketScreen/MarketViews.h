#pragma once

#include <memory>

#include "market/view/marketScreen/MarketView.h"

namespace qx::market {

// The market with its four pages, drawn with the context's textures and texts.
std::unique_ptr<MarketView> makeMarketView(const MarketViewContext& context);

}  // namespace qx::market
