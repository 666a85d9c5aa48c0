#pragma once

// The market as the lobby's banners see it; the lobby backs it with the market's service
// and popups.

#include <memory>
#include <vector>

#include "platform/async/Promise.h"

namespace qx::app {
class MarketProductModel;
enum class MarketOfferType : int;
}  // namespace qx::app

namespace qx::lobby {

// The market's offers that the banners advertise (MarketService, PopupBenefitView);
// "on_purchase_complete" comes on the application bus.
class IMarketOffers {
public:
    using Product = std::shared_ptr<app::MarketProductModel>;
    virtual ~IMarketOffers() = default;
    // The shared initialisation of the market.
    virtual async::Promise<void> initMarket() = 0;
    // filterOneProduct and filterProductsList by offer type.
    virtual Product firstOffer(app::MarketOfferType type) const = 0;
    virtual std::vector<Product> offers(app::MarketOfferType type) const = 0;
    // No end date, or one after the server clock's now.
    virtual bool isActionAvailable(const app::MarketProductModel& product) const = 0;
};

// The special-offer popup (PopupBenefitView) with its product.
class IPopupBenefit {
public:
    virtual ~IPopupBenefit() = default;
    virtual void showPopupBenefit(const std::shared_ptr<app::MarketProductModel>& product) = 0;
};

}  // namespace qx::lobby
