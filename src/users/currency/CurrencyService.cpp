/*
 * Sends the balance requests and receives the balance pushes. For a request, the reply's map
 * passes through a processor that turns it into a list of Currency, and the caller's responder
 * gets that list. For a push, one handler logs the change and passes it to updateMine. The service
 * stores no balances: the signed-in player's amounts are read and written through the two
 * functions it is given.
 */
#include "users/currency/CurrencyService.h"

#include <charconv>
#include <vector>

#include "core/errors/Error.h"
#include "server/IResultProcessor.h"
#include "users/records/UserContracts.h"

namespace qx {

namespace {

// Turns the reply's map into balances; ids that are not described are left out.
class UserCurrenciesProcessor final : public server::IResultProcessor {
public:
    explicit UserCurrenciesProcessor(logging::LoggerPtr log) : log_(std::move(log)) {}

    server::Result apply(const server::Result& value) override {
        const auto* record = value.get<GetUserCurrencyContract>();
        // A reply without the map is an error, but an empty map is a valid answer and gives an
        // empty list.
        if (record == nullptr || !record->userCurrency) {
            throw Error("Invalid user currencies result");
        }
        std::vector<Currency> list;
        for (const auto& [key, amount] : *record->userCurrency) {
            std::int32_t id = 0;
            // The whole key has to be a number: "3" gives 3, while "3x" stops before the end and
            // an empty key fails to parse, so both are skipped.
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (ec != std::errc() || end != key.data() + key.size() || !CurrencyType::isValid(id)) {
                continue;
            }
            // Reached by ids that are valid but have no description, which are RESPECTS and VIP.
            // They are logged, while unknown ids were dropped silently above. Example: {"0": 100,
            // "6": 2, "9": 1} gives the single balance {0, 100} and one log line, for 6.
            if (!CurrencyService::isDescribed(id)) {
                log_->error("currency id = {0}, is not valid. Use default currency: {1}", id, "null");
                continue;
            }
            list.push_back(Currency{id, amount});
        }
        return list;
    }

private:
    logging::LoggerPtr log_;
};

}  // namespace

CurrencyService::CurrencyService(Services services)
    : provider_(std::move(services.provider)),
      myAmount_(std::move(services.myAmount)),
      updateMine_(std::move(services.updateMine)),
      log_(std::move(services.log)) {
    // Built once and kept as a member; subscribeOnGameCurrency hands it to the provider. It
    // captures this, so it relies on the service being alive when a push arrives.
    onCurrency_ = server::ResultHandler([this](const server::Result& result) {
        const auto* record = result.get<CurrencyContract>();
        if (record == nullptr) {
            log_->error("currency push. Invalid contract");
            return;
        }
        // Logged before the update, because myAmount_ would return the new amount afterwards.
        log_->info("currency update, id: {0}, amount: {1}, was: {2}", record->currencyId, record->amount,
                   myAmount_(record->currencyId));
        updateMine_(record->currencyId, record->amount);
    });
}

bool CurrencyService::isDescribed(std::int32_t id) {
    // Narrower than CurrencyType::isValid, which also accepts RESPECTS and VIP. An id added here
    // must pass isValid too, or the processor drops it before this test.
    return id == CurrencyType::CHIPS || id == CurrencyType::CHIPS_TOURNEY || id == CurrencyType::COINS ||
           id == CurrencyType::SMS;
}

std::shared_ptr<Currency> CurrencyService::getCurrency(std::int32_t id, double amount) const {
    if (!isDescribed(id)) {
        log_->error("currency id = {0}, is not valid. Use default currency: {1}", id, "null");
        return nullptr;
    }
    // A new object on each call, not tied to a user's balances; changing it changes no model.
    return std::make_shared<Currency>(Currency{id, amount});
}

double CurrencyService::getMyCurrencyAmount(std::int32_t id) const {
    return myAmount_(id);
}

void CurrencyService::getUserCurrencies(const std::string& globalUserId, double timeOut,
                                        std::shared_ptr<server::IResponder> responder) {
    // The contract type tells what the reply is read into, and the processor then turns that
    // contract into the std::vector<Currency> the responder expects. The request goes out with
    // execute(), so the settings come before it.
    provider_->getUserCurrencies(globalUserId)
        .addResponder(std::move(responder))
        .setResultClassType<GetUserCurrencyContract>()
        .setResultProcessor(std::make_shared<UserCurrenciesProcessor>(log_))
        .timeOut(timeOut)
        .execute();
}

void CurrencyService::subscribeOnGameCurrency() {
    provider_->currencyUpdateListener()
        .addResultHandler(onCurrency_)
        .setResultClassType<CurrencyContract>()
        .execute();
}

}  // namespace qx
