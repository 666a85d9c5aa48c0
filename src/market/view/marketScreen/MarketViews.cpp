/*
 * Builds the market view together with a factory that makes a page from its name; the factory
 * keeps its own copy of the context, since it can run after this function has returned.
 */
#include "market/view/marketScreen/MarketViews.h"

#include "market/view/exchange/PageExchange.h"
#include "market/view/products/ProductsView.h"
#include "market/view/vip/VIPView.h"

namespace qx::market {

std::unique_ptr<MarketView> makeMarketView(const MarketViewContext& context) {
    return std::make_unique<MarketView>(
        context, [context](const std::string& page) -> std::unique_ptr<BaseMarketView> {
            if (page == MarketView::CHIPS) {
                return std::make_unique<ChipsView>(context);
            }
            if (page == MarketView::COINS) {
                return std::make_unique<CoinsView>(context);
            }
            if (page == MarketView::VIP) {
                return std::make_unique<VIPView>(context);
            }
            // Every other name ends here, an unknown one too.
            return std::make_unique<PageExchange>(context);
        });
}

}  // namespace qx::market
