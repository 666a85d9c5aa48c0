#pragma once

#include <sigc++/signal.h>

#include <string>
#include <vector>

namespace qx::sdk {

// A product of the App Store: its price and the locale the price is in
// ("en_US@currency=USD": the ISO code follows the equals sign).
struct AppStoreProduct {
    std::string identifier;
    double price = 0;
    std::string priceLocale;
};

// A transaction of the App Store.
struct AppStoreTransaction {
    std::string identifier;
    std::string receipt;
};

// One answer of the store: its type, the products or transactions it carries, an error text.
struct AppStoreEvent {
    static constexpr const char* PRODUCT_DETAILS_SUCCESS = "productDetailsSuccess";
    static constexpr const char* PRODUCT_DETAILS_FAIL = "productDetailsFail";
    static constexpr const char* PURCHASE_SUCCESS = "purchaseTransactionSuccess";
    static constexpr const char* PURCHASE_CANCEL = "purchaseTransactionCancel";
    static constexpr const char* PURCHASE_FAIL = "purchaseTransactionFail";
    static constexpr const char* FINISH_SUCCESS = "finishTransactionSuccess";

    std::string type;
    std::vector<AppStoreProduct> products;
    std::vector<AppStoreTransaction> transactions;
    std::string error;
};

// The App Store's purchase facility as the market uses it.
class IAppStoreKit {
public:
    virtual ~IAppStoreKit() = default;
    virtual bool isSupported() const = 0;
    virtual void requestProductsDetails(const std::vector<std::string>& productIds) = 0;
    virtual void requestPurchaseTransaction(const std::string& productId) = 0;
    virtual std::vector<AppStoreTransaction> pendingTransactions() = 0;
    virtual void finishTransaction(const std::string& transactionId) = 0;
    // Keeps the application running while it is in the background (during a purchase).
    virtual void setRunInBackground(bool value) = 0;
    virtual sigc::signal<void(const AppStoreEvent&)>& events() = 0;
};

// The kit of a build without the store (and of tests): records what it was asked;
// the test raises the store's events.
class ScriptedAppStoreKit final : public IAppStoreKit {
public:
    bool isSupported() const override { return supported; }
    void requestProductsDetails(const std::vector<std::string>& productIds) override {
        std::string line = "details";
        for (const auto& id : productIds) {
            line += " " + id;
        }
        calls.push_back(line);
    }
    void requestPurchaseTransaction(const std::string& productId) override {
        calls.push_back("purchase " + productId);
    }
    std::vector<AppStoreTransaction> pendingTransactions() override { return pending; }
    void finishTransaction(const std::string& transactionId) override {
        calls.push_back("finish " + transactionId);
    }
    void setRunInBackground(bool value) override { runsInBackground = value; }
    sigc::signal<void(const AppStoreEvent&)>& events() override { return events_; }

    void emit(AppStoreEvent event) { events_.emit(event); }

    bool supported = true;
    bool runsInBackground = false;
    std::vector<AppStoreTransaction> pending;
    std::vector<std::string> calls;

private:
    sigc::signal<void(const AppStoreEvent&)> events_;
};

}  // namespace qx::sdk
