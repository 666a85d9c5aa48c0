#pragma once

#include <memory>

#include "base/ConfigReadyGuard.h"
#include "core/logging/ILogger.h"
#include "device/Analytics.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/RetryingRequestCommand.h"

namespace qx::market {

class CurrencyService;
class IRespectsService;
class VIPService;

// On "exchange_currency" {coinsAmount, currencyId}: respects are bought through the
// respects purchase, every other currency exchanged. The balances come by push.
// Dropped while an earlier exchange is unanswered.
class ExchangeCurrencyCommand final : public inject::AsyncCommand {
public:
    static constexpr double RESPECTS_TIME_OUT_SECONDS = 5;
    explicit ExchangeCurrencyCommand(inject::Injector& injector);
    void execute() override;

private:
    void finish(bool success);

    std::shared_ptr<CurrencyService> currencies_;
    std::shared_ptr<IRespectsService> respects_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<events::Event> event_;
    logging::LoggerPtr log_;
};

// On "become_vip" {offerId, currencyId}: sends "becomeVIP" and logs "buy_vip" per request sent.
class BecomeVIPCommand final : public inject::ICommand {
public:
    explicit BecomeVIPCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<VIPService> vip_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<events::Event> event_;
    logging::LoggerPtr log_;
};

// The VIP configuration step of the start-up: three attempts of 5 s; a connection
// error ends at once; a failure carries ServerError GET_CONFIG.
class GetVIPConfigCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT_SECONDS = 5;
    explicit GetVIPConfigCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<VIPService> vip_;
    logging::LoggerPtr log_;
};

// Lets the configuration load run only while it has not succeeded in this run.
using VIPConfigReadyGuard = ConfigReadyGuard<VIPService>;

}  // namespace qx::market
