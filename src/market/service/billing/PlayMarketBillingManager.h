#pragma once

#include <memory>
#include <string>

#include "market/service/billing/StoreBillingManager.h"
#include "platform/sdk/IPlayBillingKit.h"

namespace qx::market {

// The Play store. A purchase settles only on an entry of its own product; a
// deferred payment rejects as pending (the pending run finishes it later); only
// entries that took no money (failed, cancelled, refunded, removed, not allowed)
// are finished here: a paid one waits for the server's verification and the consume.
class PlayMarketBillingManager final : public StoreBillingManager {
public:
    PlayMarketBillingManager(runtime::IRuntime& runtime, std::shared_ptr<sdk::IPlayBillingKit> kit,
                             std::string storePublicKey, bool rejectIfProductNotFound = false);
    ~PlayMarketBillingManager() override;

    async::Promise<void> init() override;
    void dispose() override;
    async::Promise<void> getProductsInfo(ProductList products, bool fromCache = true) override;
    async::Promise<QxPurchase> purchase(const std::string& productId) override;
    async::Promise<PurchaseList> restorePurchases() override;
    async::Promise<PurchaseList> pendingPurchases() override;
    async::Promise<void> consume(const QxPurchase& purchase) override;
    bool isSupported() const override { return supported_; }

private:
    void onEvent(const sdk::PlayBillingEvent& event);
    void onSetup(const sdk::PlayBillingEvent& event);
    void onProducts(const sdk::PlayBillingEvent& event);
    void onPurchaseUpdate(const sdk::PlayBillingEvent& event);
    void onPurchaseFailed(const sdk::PlayBillingEvent& event);
    void onRestoreDone(const sdk::PlayBillingEvent& event);
    void onConsume(const sdk::PlayBillingEvent& event);
    static QxPurchase recordOf(const sdk::StorePurchase& purchase);

    std::shared_ptr<sdk::IPlayBillingKit> kit_;
    std::string key_;
    bool rejectIfNotFound_;
    bool supported_ = false;
    ProductList kept_;
    std::string purchasing_;
    std::shared_ptr<CompleteDeferred<QxPurchase>> purchase_;
    std::shared_ptr<CompleteDeferred<PurchaseList>> restore_;
    PurchaseList restored_;
    std::shared_ptr<CompleteDeferred<void>> consume_;
    sigc::connection events_;
};

}  // namespace qx::market
