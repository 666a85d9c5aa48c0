#include "market/service/billing/BillingFactory.h"

#include "market/service/billing/IosBillingManager.h"
#include "market/service/billing/MockBillingManager.h"
#include "market/service/billing/PlayMarketBillingManager.h"

namespace qx::market {

std::shared_ptr<IInAppBillingManager> BillingFactory::getManager() {
    if (!manager_) {
        if (s_.platform == runtime::Platform::Android && s_.playKit) {
            // A product the store does not know fails the look-up.
            auto play =
                std::make_shared<PlayMarketBillingManager>(*s_.runtime, s_.playKit, s_.storePublicKey, true);
            play->setPriceText(s_.storePriceText);
            manager_ = std::move(play);
        } else if (s_.platform == runtime::Platform::IOS && s_.appStoreKit) {
            auto ios = std::make_shared<IosBillingManager>(*s_.runtime, s_.appStoreKit);
            ios->setPriceText(s_.storePriceText);
            manager_ = std::move(ios);
        } else {
            // The desktop build (and a phone build without its store's library) buys from the mock store.
            manager_ = std::make_shared<MockBillingManager>(*s_.runtime, s_.store, s_.priceText);
        }
    }
    manager_->setLogger(s_.logger ? s_.logger() : nullptr);
    return manager_;
}

void BillingFactory::dispose() {
    if (manager_) {
        manager_->dispose();
        manager_.reset();
    }
}

}  // namespace qx::market
