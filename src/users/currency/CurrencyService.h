#pragma once

#include <functional>

#include "core/logging/ILogger.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/currency/ICurrencyService.h"

namespace qx {

// Holds the descriptions of the currencies a balance list may carry (chips,
// tourney chips, coins, messages).
class CurrencyService final : public ICurrencyService {
public:
    struct Services {
        std::shared_ptr<server::IPokerUserProvider> provider;
        // The signed-in player's amount of a currency, 0 for one not held.
        std::function<double(std::int32_t id)> myAmount;
        // Takes a push into the signed-in player's balances (refusals are logged there).
        std::function<void(std::int32_t id, double amount)> updateMine;
        logging::LoggerPtr log;
    };

    explicit CurrencyService(Services services);

    static bool isDescribed(std::int32_t id);

    std::shared_ptr<Currency> getCurrency(std::int32_t id, double amount) const override;
    double getMyCurrencyAmount(std::int32_t id) const override;
    void getUserCurrencies(const std::string& globalUserId, double timeOut,
                           std::shared_ptr<server::IResponder> responder) override;
    void subscribeOnGameCurrency() override;

private:
    std::shared_ptr<server::IPokerUserProvider> provider_;
    std::function<double(std::int32_t)> myAmount_;
    std::function<void(std::int32_t, double)> updateMine_;
    logging::LoggerPtr log_;
    server::ResultHandler onCurrency_;
};

}  // namespace qx
