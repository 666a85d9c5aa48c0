#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "device/Analytics.h"
#include "market/MarketNeighbours.h"
#include "server/providers/IBillingProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "social/commands/LogoutNeighbours.h"
#include "table/model/flow/TableServices.h"
#include "users/currency/ICurrencyService.h"

namespace qx {
class UserApplicationModel;
}

namespace qx::market {

// The currency names that serve as analytics values; "null" for ids without one.
std::string currencyToString(std::int32_t id);

// Makes currency values, reads and tests the signed-in player's balances, follows
// the balance and currency-obtained pushes, sends the lack-of-chips event once per
// sign-in and asks the server for exchanges.
class CurrencyService final : public qx::ICurrencyService,
                              public social::ICurrencyService,
                              public table::ICurrencyService {
public:
    static constexpr double UNLOCK_SOCIAL_PRICE = 4;

    struct Services {
        std::shared_ptr<server::IPokerUserProvider> pokerUser;
        std::shared_ptr<server::IBillingProvider> billing;
        // None in a run without a server: every balance then reads 0. Weak: the user's
        // own services read their currencies through this service.
        std::weak_ptr<UserApplicationModel> user;
        std::shared_ptr<device::IAnalyticsTracker> analytics;
        std::shared_ptr<INotificationService> notifications;
        logging::LoggerPtr log;
    };

    explicit CurrencyService(Services services);

    // Chips, tourney chips, coins and messages have a description; any other id none (logged).
    static bool isDescribed(std::int32_t id);

    std::shared_ptr<qx::Currency> getCurrency(std::int32_t id, double amount) const override;
    double getMyCurrencyAmount(std::int32_t id) const override;
    void getUserCurrencies(const std::string& globalUserId, double timeOut,
                           std::shared_ptr<server::IResponder> responder) override;
    void subscribeOnGameCurrency() override;
    void subscribeCurrencyObtain();
    void trySendNotEnoughChipsEvent(const std::string& eventType) override;
    void setIsAlreadyLog(bool value) override { isAlreadyLog_ = value; }
    bool isCurrencyAvailable(const qx::Currency& currency) const {
        return isCurrencyAvailableById(currency.id, currency.amount);
    }
    // NaN amounts are never available.
    bool isCurrencyAvailableById(std::int32_t currencyId, double amount) const;
    void exchangeCurrency(double coinsAmount, std::uint32_t requestedCurrencyId,
                          std::shared_ptr<server::IResponder> responder);
    // One exchange at a time: a second tap before the answer would pay twice.
    bool beginExchange() { return !std::exchange(exchanging_, true); }
    void endExchange() { exchanging_ = false; }

private:
    template <class P>
    bool connected(const std::shared_ptr<P>& provider,
                   const std::shared_ptr<server::IResponder>& responder) const;

    Services s_;
    bool isAlreadyLog_ = false;
    bool exchanging_ = false;
    server::ResultHandler onCurrency_;
    server::ResultHandler onObtain_;
};

}  // namespace qx::market
