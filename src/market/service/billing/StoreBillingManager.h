#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/market/MarketProductModel.h"
#include "market/service/billing/BaseBillingManager.h"

namespace qx::market {

// A phone's store (the App Store, the Play store): the currency code its answer
// names and the price text the products show with it.
class StoreBillingManager : public BaseBillingManager {
public:
    using BaseBillingManager::BaseBillingManager;

    std::string currencyCode() const override { return *currencyCode_; }

    // The price in the current language's currency format with the store's code.
    void setPriceText(std::function<std::string(double, const std::string& code)> priceText) {
        priceText_ = std::move(priceText);
    }

protected:
    // The products' formatter: it reads the code when a price is shown, so a code the
    // store names later still reaches the prices handed out before.
    app::PriceFormatter formatter() const {
        return {[code = currencyCode_, text = priceText_](double price) {
                    return text ? text(price, *code) : std::to_string(price);
                },
                {}};
    }

    std::shared_ptr<std::string> currencyCode_ = std::make_shared<std::string>();
    std::function<std::string(double, const std::string&)> priceText_;
};

}  // namespace qx::market
