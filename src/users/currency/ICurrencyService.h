#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/IResponder.h"
#include "users/currency/Currency.h"

namespace qx {

// The currencies as user data needs them; the market's CurrencyService is the one
// implementation, mapped by the shell.
class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;
    // A currency of that id and amount when the id is described; else none (logged).
    virtual std::shared_ptr<Currency> getCurrency(std::int32_t id, double amount) const = 0;
    // The signed-in player's amount of that currency.
    virtual double getMyCurrencyAmount(std::int32_t id) const = 0;
    // "getUserCurrencies": the responder receives a std::vector<Currency>.
    virtual void getUserCurrencies(const std::string& globalUserId, double timeOut,
                                   std::shared_ptr<server::IResponder> responder) = 0;
    // Push 2 into the signed-in player's balances.
    virtual void subscribeOnGameCurrency() = 0;
};

}  // namespace qx
