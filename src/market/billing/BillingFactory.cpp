#include "market/billing/BillingFactory.h"

#include "market/billing/MockBillingManager.h"

namespace qx::market {

std::shared_ptr<IInAppBillingManager> BillingFactory::getManager() {
    if (!manager_) {
        // The phones' store kits are reached through the platform's own layers; the
        // desktop build (and every other platform) buys from the mock store.
        manager_ = std::make_shared<MockBillingManager>(*s_.runtime, s_.store, s_.priceText);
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
