#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "market/service/billing/BaseBillingManager.h"
#include "platform/storage/ISecureStore.h"

namespace qx::market {

// The store of the desktop build: every answer comes after a delay, as a store's
// would. What was bought and not consumed, and what is pending, is kept in the
// encrypted store, so it comes back after a restart; buying an owned product
// answers "already owned". Tests script each purchase and consume.
class MockBillingManager final : public BaseBillingManager {
public:
    struct Settings {
        double init_delay_seconds = 1;
        bool init_rejected = false;
        double get_products_delay_seconds = 1;
        bool get_products_rejected = false;
        double purchase_delay_seconds = 3;
        bool purchase_rejected = false;
        double restore_delay_seconds = 1;
        bool restore_rejected = false;
        // What a restore hands back; none: the purchases kept as owned.
        std::optional<PurchaseList> restore_purchases;
        double pending_delay_seconds = 1;
        bool pending_rejected = false;
        // What the pending request hands back; none: the purchases kept as pending.
        std::optional<PurchaseList> pending_purchases;
        double consume_delay_seconds = 3;
        bool consume_rejected = false;
        bool is_supported = true;
        app::PriceFormatter currency_formatter;
    };
    enum class PurchaseOutcome { Success, Cancel, Pending, Failure, AlreadyOwned };
    enum class ConsumeOutcome { Success, Failure };

    static constexpr const char* STORE_KEY = "mockBillingPurchases";

    // store: none keeps the purchases for this run only. priceText: the default
    // formatter (the current language's currency format).
    MockBillingManager(runtime::IRuntime& runtime, std::shared_ptr<storage::ISecureStore> store,
                       std::function<std::string(double)> priceText);
    MockBillingManager(runtime::IRuntime& runtime, std::shared_ptr<storage::ISecureStore> store,
                       std::function<std::string(double)> priceText, Settings settings);
    ~MockBillingManager() override;

    Settings& settings() { return settings_; }
    // The outcome of the next purchase or consume; unscripted ones follow the settings.
    void scriptPurchase(PurchaseOutcome outcome) { purchaseScript_.push_back(outcome); }
    void scriptConsume(ConsumeOutcome outcome) { consumeScript_.push_back(outcome); }

    async::Promise<void> init() override;
    void dispose() override;
    async::Promise<void> getProductsInfo(ProductList products, bool fromCache = true) override;
    async::Promise<QxPurchase> purchase(const std::string& productId) override;
    async::Promise<PurchaseList> restorePurchases() override;
    async::Promise<PurchaseList> pendingPurchases() override;
    async::Promise<void> consume(const QxPurchase& purchase) override;
    bool isSupported() const override { return settings_.is_supported; }
    std::string currencyCode() const override { return "DEV"; }

    const PurchaseList& owned() const { return owned_; }
    const PurchaseList& pending() const { return pending_; }

private:
    void later(double seconds, std::function<void()> work);
    void load();
    void save();

    std::shared_ptr<storage::ISecureStore> store_;
    std::function<std::string(double)> priceText_;
    Settings settings_;
    std::deque<PurchaseOutcome> purchaseScript_;
    std::deque<ConsumeOutcome> consumeScript_;
    PurchaseList owned_;
    PurchaseList pending_;
    std::int64_t serial_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::market
