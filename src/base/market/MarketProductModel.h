#pragma once

#include "base/market/Currency.h"

namespace qx::app {

// What the market shows as one card. The market extends it; advertising products
// derive from it for their reward.
class MarketProductModel {
public:
    MarketProductModel() = default;
    explicit MarketProductModel(Currency currency) : currency_(currency) {}
    virtual ~MarketProductModel() = default;
    MarketProductModel(const MarketProductModel&) = delete;
    MarketProductModel& operator=(const MarketProductModel&) = delete;

    const Currency& currency() const { return currency_; }
    Currency& currency() { return currency_; }
    void setCurrency(Currency currency) { currency_ = currency; }

private:
    Currency currency_;
};

}  // namespace qx::app
