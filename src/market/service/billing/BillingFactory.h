#pragma once

#include <functional>
#include <memory>
#include <string>

#include "market/service/billing/IInAppBillingManager.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/IAppStoreKit.h"
#include "platform/sdk/IPlayBillingKit.h"
#include "platform/storage/ISecureStore.h"

namespace qx::market {

// Chooses the store manager of the platform, once: the shell maps the one it
// makes as the run's IInAppBillingManager, and every later call hands out the same.
class BillingFactory {
public:
    struct Services {
        std::shared_ptr<runtime::IRuntime> runtime;
        // Where the desktop's mock store keeps its purchases.
        std::shared_ptr<storage::ISecureStore> store;
        // The price in the current language's currency format.
        std::function<std::string(double)> priceText;
        // A logger named for IInAppBillingManager.
        std::function<logging::LoggerPtr()> logger;
        runtime::Platform platform = runtime::Platform::Desktop;
        // The Play store's library and the application's public key of the store (Android).
        std::shared_ptr<sdk::IPlayBillingKit> playKit;
        std::string storePublicKey;
        // The App Store's purchase facility (iOS).
        std::shared_ptr<sdk::IAppStoreKit> appStoreKit;
        // The price in the current language's format with the store's currency code.
        std::function<std::string(double, const std::string&)> storePriceText;
    };

    explicit BillingFactory(Services services) : s_(std::move(services)) {}

    std::shared_ptr<IInAppBillingManager> getManager();
    // Disposes the manager and forgets it; the next getManager makes a new one.
    void dispose();

private:
    Services s_;
    std::shared_ptr<IInAppBillingManager> manager_;
};

}  // namespace qx::market
