#include "market/view/marketScreen/MarketViews.h"

#include "market/view/exchange/PageExchange.h"
#include "market/view/marketScreen/MarketViewMediator.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallView.h"
#include "market/view/popupVipSuperBenefit/PopupVipSuperBenefitView.h"
#include "market/view/products/ProductsView.h"
#include "market/view/vip/VIPView.h"
#include "platform/inject/MediatorMap.h"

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
            return std::make_unique<PageExchange>(context);
        });
}

void mapMarketMediators(inject::MediatorMap& mediators) {
    mediators.map<MarketView>().toMediator<MarketViewMediator>();
    mediators.map<ProductsView>().toMediator<MarketProductsMediator>();
    mediators.map<VIPView>().toMediator<VIPViewMediator>();
    mediators.map<PageExchange>().toMediator<PageExchangeMediator>();
    mediators.map<PopupBenefitView>().toMediator<PopupBenefitViewMediator>();
    mediators.map<PopupBenefitOfferWallView>().toMediator<PopupBenefitOfferWallViewMediator>();
    mediators.map<PopupVipSuperBenefitView>().toMediator<PopupVipSuperBenefitMediator>();
}

}  // namespace qx::market
