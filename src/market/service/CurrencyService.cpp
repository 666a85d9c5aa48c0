/*
 * Connects the player's balances to the server: requests for balances and exchanges go out through
 * the providers, and pushes come back through two handlers built once in the constructor. Each
 * server call first passes the provider check, which reports a missing provider and makes the
 * method return. The subscribe methods attach the stored handlers, so pushes arrive only after
 * they have run. The user is held weakly and locked at each use, so every path copes with there
 * being none.
 */
#include "market/service/CurrencyService.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/errors/Error.h"
#include "market/model/ExchangeCurrencyContract.h"
#include "server/IResultProcessor.h"
#include "users/currency/Currency.h"
#include "users/profile/UserApplicationModel.h"
#include "users/records/UserContracts.h"

namespace qx::market {

namespace {

// The reply's map as values: ids without a description (respects, VIP) and
// invalid ids are left out.
class GetUserCurrenciesResultProcessor final : public server::IResultProcessor {
public:
    // Keeps a reference, so the service must outlive the request that carries this processor.
    explicit GetUserCurrenciesResultProcessor(const CurrencyService& service) : service_(service) {}

    server::Result apply(const server::Result& value) override {
        const auto* record = value.get<GetUserCurrencyContract>();
        if (record == nullptr) {
            throw Error("Invalid user currencies result");
        }
        std::vector<qx::Currency> list;
        // A reply without the map gives an empty list, not an error; only a result of the wrong
        // type throws.
        if (!record->userCurrency) {
            return list;
        }
        for (const auto& [key, amount] : *record->userCurrency) {
            std::int32_t id = 0;
            // The end check demands that the whole key is a number: "3" gives 3, while "3x" parses
            // as 3 but stops early and is skipped.
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (ec != std::errc() || end != key.data() + key.size() || !CurrencyType::isValid(id)) {
                continue;
            }
            // An id without a description comes back as null and leaves an error in the log, while
            // the ids refused above are skipped silently.
            if (auto currency = service_.getCurrency(id, amount)) {
                list.push_back(*currency);
            }
        }
        return list;
    }

private:
    const CurrencyService& service_;
};

std::string signedChange(double change) {
    std::string text = std::to_string(static_cast<long long>(std::llround(change)));
    if (change != std::floor(change)) {
        text = std::to_string(change);
    }
    return change > 0 ? "+" + text : text;
}

}  // namespace

// On false the responder, if there is one, has already had its error, before the caller returns.
// Callers must then leave at once, without touching the provider or answering again.
template <class P>
bool CurrencyService::connected(const std::shared_ptr<P>& provider,
                                const std::shared_ptr<server::IResponder>& responder) const {
    if (provider) {
        return true;
    }
    // Made before the providers were (a run without a server): nothing to ask.
    s_.log->error("no server provider");
    if (responder) {
        responder->errorHandler(server::OperationError(server::OperationError::NOT_CONNECTED,
                                                       server::OperationError::SERVICE_NOT_CONNECTED));
    }
    return false;
}

std::string currencyToString(std::int32_t id) {
    switch (id) {
        case CurrencyType::CHIPS:
            return "chips";
        case CurrencyType::CHIPS_TOURNEY:
            return "chips_tourney";
        case CurrencyType::COINS:
            return "coins";
        case CurrencyType::SMS:
            return "sms";
        case CurrencyType::RESPECTS:
            return "respects";
        case CurrencyType::VIP:
            return "vip";
        default:
            // The text "null", not a null pointer, so the result can always be printed.
            return "null";
    }
}

// Both handlers capture this, so they may run only while the service lives.
CurrencyService::CurrencyService(Services services) : s_(std::move(services)) {
    onCurrency_ = server::ResultHandler([this](const server::Result& result) {
        const auto* record = result.get<CurrencyContract>();
        if (record == nullptr) {
            s_.log->error("currency update. Invalid contract");
            return;
        }
        const auto user = s_.user.lock();
        if (!user) {
            return;
        }
        if (user->currenciesModel().getCurrencyById(record->currencyId)) {
            // The push carries the new balance, not a difference: with 1000 held, a push of 1250
            // logs "+250". This must be worked out before the update below, after which the old
            // balance is gone.
            const double change = record->amount - user->getCurrencyAmountById(record->currencyId);
            s_.log->info("currency update: {0}, change: {1}", *record, signedChange(change));
        }
        user->updateCurrency(record->currencyId, record->amount);
    });
    onObtain_ = server::ResultHandler([this](const server::Result&) {
        if (s_.notifications) {
            s_.notifications->addObtainCurrency();
        }
    });
}

bool CurrencyService::isDescribed(std::int32_t id) {
    return id == CurrencyType::CHIPS || id == CurrencyType::CHIPS_TOURNEY || id == CurrencyType::COINS ||
           id == CurrencyType::SMS;
}

// Returns null for an id without a description, so callers must check before using the result.
std::shared_ptr<qx::Currency> CurrencyService::getCurrency(std::int32_t id, double amount) const {
    if (!isDescribed(id)) {
        s_.log->error("currency id = {0}, is not valid. Use default currency: {1}", id, "null");
        return nullptr;
    }
    return std::make_shared<qx::Currency>(qx::Currency{id, amount});
}

double CurrencyService::getMyCurrencyAmount(std::int32_t id) const {
    const auto user = s_.user.lock();
    return user ? user->getCurrencyAmountById(id) : 0;
}

// With no user the balance counts as 0, so an amount of 0 is available and 1 is not. A NaN amount
// is never available.
bool CurrencyService::isCurrencyAvailableById(std::int32_t currencyId, double amount) const {
    return !std::isnan(amount) && getMyCurrencyAmount(currencyId) >= amount;
}

void CurrencyService::getUserCurrencies(const std::string& globalUserId, double timeOut,
                                        std::shared_ptr<server::IResponder> responder) {
    if (!connected(s_.pokerUser, responder)) {
        return;
    }
    s_.pokerUser->getUserCurrencies(globalUserId)
        .addResponder(std::move(responder))
        .setResultClassType<GetUserCurrencyContract>()
        .setResultProcessor(std::make_shared<GetUserCurrenciesResultProcessor>(*this))
        .timeOut(timeOut)
        .execute();
}

void CurrencyService::subscribeOnGameCurrency() {
    // Without a user there is no balance to update, so the method leaves silently; only a missing
    // provider is logged.
    if (s_.user.expired() || !connected(s_.pokerUser, nullptr)) {
        return;
    }
    s_.pokerUser->currencyUpdateListener()
        .addResultHandler(onCurrency_)
        .setResultClassType<CurrencyContract>()
        .execute();
}

void CurrencyService::subscribeCurrencyObtain() {
    if (!connected(s_.billing, nullptr)) {
        return;
    }
    // No result class is set, as the handler ignores the body and only queues a notification.
    s_.billing->currencyObtainListener().addResultHandler(onObtain_).execute();
}

void CurrencyService::trySendNotEnoughChipsEvent(const std::string& eventType) {
    // One flag serves all event types: after the first event, a call with another type is dropped
    // as well.
    if (isAlreadyLog_) {
        s_.log->debug("not enough chips event already sent: {0}", eventType);
        return;
    }
    isAlreadyLog_ = true;
    s_.log->warn("send not enough chips event: {0}", eventType);
    const auto user = s_.user.lock();
    const double level = user ? user->pokerLevel() : 0;
    // The cast cuts off the fraction, so level 7.9 is sent as "7"; without a user "0" is sent.
    s_.analytics->logEventWith(eventType, {{"pokerLevel", std::to_string(static_cast<long long>(level))}});
}

// Leaves the local balances alone and does not compare the amount with them; the outcome goes to
// the responder.
void CurrencyService::exchangeCurrency(double coinsAmount, std::uint32_t requestedCurrencyId,
                                       std::shared_ptr<server::IResponder> responder) {
    if (!connected(s_.pokerUser, responder)) {
        return;
    }
    s_.pokerUser->exchangeCurrency(coinsAmount, requestedCurrencyId)
        .addResponder(std::move(responder))
        .setResultClassType<ExchangeCurrencyContract>()
        .execute();
}

}  // namespace qx::market
