#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/CompleteDeferred.h"
#include "core/logging/NullLogger.h"
#include "market/service/billing/IInAppBillingManager.h"

namespace qx::market {

// What the three store managers share: the set-up and product look-up sources,
// the logger (discarding until one is set) and the offer-id look-ups.
class BaseBillingManager : public IInAppBillingManager {
public:
    explicit BaseBillingManager(runtime::IRuntime& runtime) : runtime_(runtime) {}

    void setLogger(logging::LoggerPtr logger) override {
        logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
    }
    bool hasMarketAccess() const override { return init_ && init_->isResolved(); }

protected:
    static std::vector<std::string> offerIds(const ProductList& products) {
        std::vector<std::string> ids;
        for (const ProductPtr& p : products) {
            ids.push_back(p->offerId());
        }
        return ids;
    }
    static bool holdsOfferId(const ProductList& products, const std::string& offerId) {
        for (const ProductPtr& p : products) {
            if (p->offerId() == offerId) {
                return true;
            }
        }
        return false;
    }
    // Whether a set-up exists that is running or succeeded.
    bool initStands() const { return init_ && !init_->isRejected(); }

    runtime::IRuntime& runtime_;
    logging::LoggerPtr logger_ = logging::NullLogger::shared();
    std::shared_ptr<CompleteDeferred<void>> init_;
    std::shared_ptr<CompleteDeferred<void>> products_;
};

}  // namespace qx::market
