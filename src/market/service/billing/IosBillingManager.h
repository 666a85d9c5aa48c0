#pragma once

#include <memory>
#include <string>

#include "market/service/billing/StoreBillingManager.h"
#include "platform/sdk/IAppStoreKit.h"

namespace qx::market {

// The App Store. Purchase records carry the transaction id as product id and token
// and its receipt as order id. One purchase at a time; a consume settles on the
// finish of its own transaction, or rejects after CONSUME_WAIT_MS.
class IosBillingManager final : public StoreBillingManager {
public:
    static constexpr std::int64_t CONSUME_WAIT_MS = 30'000;

    IosBillingManager(runtime::IRuntime& runtime, std::shared_ptr<sdk::IAppStoreKit> kit);
    ~IosBillingManager() override;

    async::Promise<void> init() override;
    void dispose() override;
    async::Promise<void> getProductsInfo(ProductList products, bool fromCache = true) override;
    async::Promise<QxPurchase> purchase(const std::string& productId) override;
    async::Promise<PurchaseList> restorePurchases() override;
    async::Promise<PurchaseList> pendingPurchases() override;
    async::Promise<void> consume(const QxPurchase& purchase) override;
    bool isSupported() const override { return kit_->isSupported(); }

private:
    void onEvent(const sdk::AppStoreEvent& event);
    static QxPurchase recordOf(const sdk::AppStoreTransaction& transaction);

    std::shared_ptr<sdk::IAppStoreKit> kit_;
    ProductList kept_;
    std::shared_ptr<CompleteDeferred<QxPurchase>> purchase_;
    struct Consume {
        std::string transactionId;
        std::shared_ptr<CompleteDeferred<void>> deferred;
        runtime::ScopedTimer wait;
    };
    std::vector<std::unique_ptr<Consume>> consumes_;
    sigc::connection events_;
};

}  // namespace qx::market
