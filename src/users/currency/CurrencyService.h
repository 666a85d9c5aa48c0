#pragma once

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/currency/ICurrencyService.h"

namespace qx {

class UserApplicationModel;

// Holds the descriptions of the currencies a balance list may carry (chips,
// tourney chips, coins, messages).
class CurrencyService final : public ICurrencyService {
public:
    explicit CurrencyService(inject::Injector& injector);

    static bool isDescribed(std::int32_t id);

    std::shared_ptr<Currency> getCurrency(std::int32_t id, double amount) const override;
    double getMyCurrencyAmount(std::int32_t id) const override;
    void getUserCurrencies(const std::string& globalUserId, double timeOut,
                           std::shared_ptr<server::IResponder> responder) override;
    void subscribeOnGameCurrency() override;

private:
    std::shared_ptr<server::IPokerUserProvider> provider_;
    std::shared_ptr<UserApplicationModel> me_;
    logging::LoggerPtr log_;
    server::ResultHandler onCurrency_;
};

}  // namespace qx
