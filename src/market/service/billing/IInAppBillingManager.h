#pragma once

#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "market/model/MarketProducts.h"
#include "market/service/billing/QxPurchase.h"
#include "platform/async/Promise.h"

namespace qx::market {

using PurchaseList = std::vector<QxPurchase>;

// The one way to the device's store. Every operation answers through a promise.
class IInAppBillingManager {
public:
    virtual ~IInAppBillingManager() = default;

    // Resolves when the store can be used. While a set-up runs or after it succeeded
    // every call returns the same promise; after a rejection the next starts anew.
    virtual async::Promise<void> init() = 0;
    // Stops listening to the store and forgets the set-up.
    virtual void dispose() = 0;
    // Writes the store's prices and a price formatter into the products (the caller's copy).
    virtual async::Promise<void> getProductsInfo(ProductList products, bool fromCache = true) = 0;
    virtual async::Promise<QxPurchase> purchase(const std::string& productId) = 0;
    async::Promise<QxPurchase> purchaseProduct(const MarketProductModel& product) {
        return purchase(product.offerId());
    }
    // The purchases the store still holds for the player (bought, not consumed).
    virtual async::Promise<PurchaseList> restorePurchases() = 0;
    // The purchases the store holds as pending.
    virtual async::Promise<PurchaseList> pendingPurchases() = 0;
    // Consumes the purchase so that the product can be bought again.
    virtual async::Promise<void> consume(const QxPurchase& purchase) = 0;
    virtual bool hasMarketAccess() const = 0;
    virtual bool isSupported() const = 0;
    // None restores the discarding logger.
    virtual void setLogger(logging::LoggerPtr logger) = 0;
    virtual std::string currencyCode() const = 0;
};

}  // namespace qx::market
