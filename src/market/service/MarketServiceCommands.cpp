/*
 * Runs the three market commands: a currency exchange, a VIP purchase and the load of the VIP
 * configuration. The first two read their input from the event that triggered them and give up
 * with an error log when it holds no matching data. The exchange claims a slot in the currency
 * service before it sends, and each outcome of the request gives the slot back before the command
 * completes. The VIP purchase waits for no reply here, while the configuration load completes only
 * after the service has stored a usable offer list.
 */
#include "market/service/MarketServiceCommands.h"

#include <cmath>

#include "base/StartupErrors.h"
#include "core/events/EventDataOf.h"
#include "market/model/ExchangeCurrencyContract.h"
#include "market/model/VIPOffersVectorContract.h"
#include "market/service/CurrencyService.h"
#include "market/service/VIPService.h"
#include "users/currency/Currency.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::market {

namespace {

// Uses the optional look-up, so event_ may be null; both execute methods test it before reading
// its data.
std::shared_ptr<events::Event> eventOf(inject::Injector& injector) {
    return injector.tryGetInstance<events::Event>();
}

}  // namespace

ExchangeCurrencyCommand::ExchangeCurrencyCommand(inject::Injector& injector)
    : currencies_(injector.getInstance<CurrencyService>()),
      respects_(injector.getInstance<IRespectsService>()),
      analytics_(injector.getInstance<device::IAnalyticsTracker>()),
      event_(eventOf(injector)),
      log_(injector.getInstance<logging::ILogger>()) {}

void ExchangeCurrencyCommand::execute() {
    const ExchangeCurrencyData* data = event_ ? dataOf<ExchangeCurrencyData>(*event_) : nullptr;
    if (data == nullptr) {
        log_->error("exchange without data");
        dispatchComplete(false);
        return;
    }
    // Copied out because the callbacks run after this method may have returned; they capture these
    // values and not the pointer into the event.
    const double coinsAmount = data->coinsAmount;
    const std::int32_t currencyId = data->currencyId;
    log_->debug("execute, coinsAmount: {0}, currencyId: {1}", coinsAmount, currencyId);
    // From here on the slot is held, so every later way out must pass through finish. The refusal
    // below completes directly instead: calling finish there would free the slot that the earlier
    // exchange still holds.
    if (!currencies_->beginExchange()) {
        log_->warn("exchange dropped, an earlier one is unanswered");
        dispatchComplete(false);
        return;
    }
    auto responder = server::Responder::make(
        guarded([this, coinsAmount, currencyId](const server::Result&) {
            // Logged only once the server has accepted the exchange; failures and time-outs leave
            // no analytics entry.
            analytics_->logEventWith("currency_exchange", {{"quantity", coinsAmount},
                                                           {"currency", currencyToString(currencyId)},
                                                           {"value", coinsAmount}});
            finish(true);
        }),
        guarded([this](const server::OperationError& error) {
            log_->error("error : {0}", error);
            finish(false);
        }),
        guarded([this] {
            log_->error("time out");
            finish(false);
        }));
    // Respects are bought in whole units, the fraction cut toward zero: an amount of 12.9 asks for
    // 12. Both branches share the responder, but only this one passes a time limit here.
    if (currencyId == CurrencyType::RESPECTS) {
        respects_->buyRespects(static_cast<std::int32_t>(std::trunc(coinsAmount)), responder,
                               RESPECTS_TIME_OUT_SECONDS);
    } else {
        currencies_->exchangeCurrency(coinsAmount, static_cast<std::uint32_t>(currencyId), responder);
    }
}

// Frees the slot before reporting completion, so that whatever reacts to the completion can
// already begin another exchange.
void ExchangeCurrencyCommand::finish(bool success) {
    currencies_->endExchange();
    dispatchComplete(success);
}

BecomeVIPCommand::BecomeVIPCommand(inject::Injector& injector)
    : vip_(injector.getInstance<VIPService>()),
      analytics_(injector.getInstance<device::IAnalyticsTracker>()),
      event_(eventOf(injector)),
      log_(injector.getInstance<logging::ILogger>()) {}

void BecomeVIPCommand::execute() {
    const BecomeVIPData* data = event_ ? dataOf<BecomeVIPData>(*event_) : nullptr;
    if (data == nullptr || !vip_) {
        log_->error("become VIP without data or without a server");
        return;
    }
    // False means the service dropped the request because one is still unanswered, so a double tap
    // logs one entry. The entry records a request sent, not a VIP status granted.
    if (vip_->becomeVIP(data->offerId, static_cast<std::uint32_t>(data->currencyId))) {
        analytics_->logEventWith("buy_vip", {{"item_id", static_cast<std::int64_t>(data->offerId)}});
    }
}

GetVIPConfigCommand::GetVIPConfigCommand(inject::Injector& injector)
    : RetryingRequestCommand(injector),
      vip_(injector.getInstance<VIPService>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void GetVIPConfigCommand::execute() {
    // The limit has to be in place before the base class starts counting attempts.
    setLimit(LIMIT);
    ExecuteLimitCommand::execute();
}

void GetVIPConfigCommand::executeInternal() {
    // One source for the GET_CONFIG failure, used both for a reply without offers and as the error
    // handed to the retrying responder.
    const auto configError = [] { return std::make_exception_ptr(ServerError(ServerError::GET_CONFIG)); };
    vip_->loadVIPConfig(
        TIME_OUT_SECONDS,
        retryingResponder(
            [this, configError](const server::Result& data) {
                const auto* record = data.get<VIPOffersVectorContract>();
                // A reply of another type, one without an offer list and one with an empty list
                // all count as failures. They go straight to dispatchFail, whereas the two
                // callbacks further down only log and leave the outcome to the retrying responder.
                if (record == nullptr || !record->offers || record->offers->empty()) {
                    log_->error("contract is not valid: {0}", data.toString());
                    dispatchFail(configError());
                    return;
                }
                log_->debug("complete");
                // Stored before completion is reported, so the step that follows finds the offers
                // in place.
                vip_->setVipConfig(*record);
                dispatchComplete(true);
            },
            [this](const server::OperationError& error) { log_->error("get config error: {0}", error); },
            [this] { log_->error("get config time out"); }, {.error = configError()}));
}

}  // namespace qx::market
