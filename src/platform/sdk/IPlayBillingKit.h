#pragma once

#include <sigc++/signal.h>

#include <string>
#include <vector>

namespace qx::sdk {

// A purchase as the Play store's billing library hands it over.
struct StorePurchase {
    enum class State {
        Purchasing,
        Deferred,
        Purchased,
        Failed,
        Refunded,
        Removed,
        NotAllowed,
        Cancelled,
        Restored
    };
    std::string productId;
    std::string transactionId;
    std::string transactionReceipt;
    State state = State::Purchasing;
};

// A product with its local price.
struct StoreProduct {
    std::string id;
    double price = 0;
    std::string currencyCode;
};

// One answer of the library: its type, a message, an error code (as text; the
// invalid product's id for "productInvalid") and the purchases or products it carries.
struct PlayBillingEvent {
    static constexpr const char* SETUP_SUCCESS = "setupSuccess";
    static constexpr const char* SETUP_FAILED = "setupFailed";
    static constexpr const char* PRODUCTS_LOADED = "productsLoaded";
    static constexpr const char* PRODUCTS_FAILED = "productsFailed";
    static constexpr const char* PRODUCT_INVALID = "productInvalid";
    static constexpr const char* PURCHASE_UPDATE = "purchaseUpdate";
    static constexpr const char* PURCHASE_FAILED = "purchaseFailed";
    static constexpr const char* RESTORE_SUCCESS = "restoreSuccess";
    static constexpr const char* RESTORE_FAILED = "restoreFailed";
    static constexpr const char* CONSUME_SUCCESS = "consumeSuccess";
    static constexpr const char* CONSUME_FAILED = "consumeFailed";

    std::string type;
    std::string message;
    std::string errorCode;
    std::vector<StorePurchase> purchases;
    std::vector<StoreProduct> products;
};

// The Play store's in-app billing as the market uses it. Calls answer at once
// whether they were started; the outcome comes later as an event.
class IPlayBillingKit {
public:
    virtual ~IPlayBillingKit() = default;

    // Initialises the library; false when billing is not supported on the device.
    virtual bool init() = 0;
    virtual void releaseSetup() = 0;
    virtual bool setup(const std::string& publicKey) = 0;
    virtual bool getProducts(const std::vector<std::string>& productIds) = 0;
    virtual bool makePurchase(const std::string& productId) = 0;
    virtual void finishPurchase(const StorePurchase& purchase) = 0;
    virtual void restorePurchases() = 0;
    virtual std::vector<StorePurchase> pendingPurchases() = 0;
    virtual bool consumePurchase(const std::string& productId) = 0;
    virtual void dispose() = 0;
    virtual sigc::signal<void(const PlayBillingEvent&)>& events() = 0;
};

// The kit of a build without the store (and of tests): answers as scripted and
// records what it was asked; the test raises the library's events.
class ScriptedPlayBillingKit final : public IPlayBillingKit {
public:
    bool init() override {
        calls.push_back("init");
        return supported;
    }
    void releaseSetup() override { calls.push_back("releaseSetup"); }
    bool setup(const std::string& publicKey) override {
        calls.push_back("setup " + publicKey);
        return setupStarts;
    }
    bool getProducts(const std::vector<std::string>& productIds) override {
        std::string line = "getProducts";
        for (const auto& id : productIds) {
            line += " " + id;
        }
        calls.push_back(line);
        return requestsStart;
    }
    bool makePurchase(const std::string& productId) override {
        calls.push_back("makePurchase " + productId);
        return requestsStart;
    }
    void finishPurchase(const StorePurchase& purchase) override {
        calls.push_back("finish " + purchase.productId);
    }
    void restorePurchases() override { calls.push_back("restore"); }
    std::vector<StorePurchase> pendingPurchases() override { return pending; }
    bool consumePurchase(const std::string& productId) override {
        calls.push_back("consume " + productId);
        return requestsStart;
    }
    void dispose() override { calls.push_back("dispose"); }
    sigc::signal<void(const PlayBillingEvent&)>& events() override { return events_; }

    void emit(PlayBillingEvent event) { events_.emit(event); }

    bool supported = true;
    bool setupStarts = true;
    bool requestsStart = true;
    std::vector<StorePurchase> pending;
    std::vector<std::string> calls;

private:
    sigc::signal<void(const PlayBillingEvent&)> events_;
};

// The device's check of the Google services; 0 when they are available.
class IGooglePlayServicesCheck {
public:
    virtual ~IGooglePlayServicesCheck() = default;
    virtual int isGooglePlayServicesAvailable() = 0;
};

class ScriptedGooglePlayServicesCheck final : public IGooglePlayServicesCheck {
public:
    int isGooglePlayServicesAvailable() override { return result; }
    int result = 0;
};

}  // namespace qx::sdk
