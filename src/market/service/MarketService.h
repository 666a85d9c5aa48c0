#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "core/errors/CompleteDeferred.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "market/model/MarketProducts.h"
#include "market/service/billing/IInAppBillingManager.h"
#include "platform/events/ListenerGroup.h"
#include "server/providers/IBillingProvider.h"
#include "social/commands/LogoutNeighbours.h"

namespace qx::market {

class RestoreTransactionCommandSequence;

// The one facade of the in-app store: the catalogue of the sign-in (server lists
// priced by the device store), purchases one at a time, and the finishing of what
// the store still holds. A purchase's proof is verified by the server and the
// purchase consumed before the next of the same product.
class MarketService final : public social::IMarketService {
public:
    struct Services {
        std::shared_ptr<runtime::IRuntime> runtime;
        std::shared_ptr<IInAppBillingManager> billing;
        std::shared_ptr<server::IBillingProvider> provider;
        std::shared_ptr<IQXEventDispatcher> bus;
        // The signed-in player's realm ("LOCAL" is sent as "GUEST").
        std::function<std::string()> socialNetType;
        // Now on the server clock, epoch milliseconds.
        std::function<double()> serverNow;
        runtime::Platform platform = runtime::Platform::Desktop;
        // The application's own id: the iOS store ids begin with it and a dot.
        std::string applicationId;
        // The store's package name, sent with the Android verification.
        std::string packageName;
        // A completed purchase turns the rewarded video and the offer wall off.
        std::function<void()> adsOff;
        // The desktop build under Windows: the ads go off as soon as the store is asked.
        bool windowsDesktop = false;
        // A logger named for the class given (one per verification and command).
        std::function<logging::LoggerPtr(std::type_index type)> loggerFor;
    };

    // Delays before the same record is verified again after no answer came.
    static constexpr std::int64_t VERIFY_RETRY_MS[] = {5000, 15000};

    explicit MarketService(Services services);
    ~MarketService() override;

    // True when the end date is 0 or unset, or after the server clock's now.
    static bool isActionAvailable(const MarketProductModel& product, double serverNow);
    bool isActionAvailable(const MarketProductModel& product) const;

    // One chain for every caller until it fails or the market is disposed.
    async::Promise<void> initMarket(bool fromCache = true);
    // Buys the product: store, verification, consume. Rejects "Purchase error"
    // (also at once, without a store call, while another purchase runs).
    async::Promise<void> purchase(const ProductPtr& product);
    void dispose() override;
    async::Promise<PurchaseList> restore() { return s_.billing->restorePurchases(); }
    async::Promise<PurchaseList> pending() { return s_.billing->pendingPurchases(); }
    // Finishes what the store still holds (restored, then pending). A run while one
    // runs joins it; a purchase under way elsewhere is skipped.
    async::Promise<bool> finishOpenPurchases();

    void removeProduct(const ProductPtr& product) { products_.removeProduct(product); }
    ProductPtr getProductByOfferId(const std::string& offerId) const {
        return products_.getProductByOfferId(offerId);
    }
    ProductPtr getProductById(std::int32_t id) const { return products_.getProductById(id); }
    ProductList filterProductsList(const IMarketProductsFilter& filter) const {
        return products_.filterProductsList(filter);
    }
    ProductPtr filterOneProduct(const IMarketProductsFilter& filter) const {
        return products_.filterOneProduct(filter);
    }
    bool isAvailable() const { return s_.billing->hasMarketAccess() && products_.productsCount() > 0; }
    bool isPurchasing() const { return purchasing_; }
    const MarketProducts& products() const { return products_; }

    // What the commands share: the services, and the tokens being finished.
    const Services& services() const { return s_; }
    bool markUnderWay(const std::string& token);
    void clearUnderWay(const std::string& token) { underWay_.erase(token); }
    // Gone with the service: timers of its commands check it.
    std::weak_ptr<bool> aliveToken() const { return alive_; }

private:
    void merge(const std::vector<struct MarketProductContract>& records);
    void setOldPrices();
    void completePurchase(const ProductPtr& product);

    Services s_;
    logging::LoggerPtr log_;
    MarketProducts products_;
    std::shared_ptr<CompleteDeferred<void>> init_;
    // A chain started before a dispose finds the count moved and adds nothing.
    std::uint64_t generation_ = 0;
    bool purchasing_ = false;
    std::set<std::string> underWay_;
    std::shared_ptr<RestoreTransactionCommandSequence> finishing_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    events::ListenerGroup listeners_;
};

}  // namespace qx::market
