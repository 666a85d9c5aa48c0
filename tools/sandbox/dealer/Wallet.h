#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dealer/Dealer.h"

namespace sandbox::dealer {

// The "wallet" object of a scenario: the client's balances kept by the server.
struct WalletConfig {
    std::string user;  // the client's global user id
    // The starting balances by currency id; none given: the scenario's own answer of
    // "getUserCurrencies".
    std::map<int, double> balances;
    std::int64_t vipEndMs = 0;  // wall-clock milliseconds; 0 or past: not VIP
};

// Throws std::runtime_error naming what does not fit.
WalletConfig parseWalletConfig(const nlohmann::json& json);

// The scenario's own answer of an operation (its catalogues: goods, VIP offers, gifts),
// null when it has none.
using Catalog = std::function<nlohmann::json(const std::string& provider, const std::string& operation)>;

// One balance per currency for the client, as the game server keeps it: what each
// operation costs or pays moves it, and every change goes to the client as its
// own-balance push. It answers the operations whose outcome it decides (the own
// balances, exchanges, VIP days bought) and settles those whose outcome the scenario
// scripts (the daily bonus, the wheel, purchases, gifts and the mini-games). No I/O and
// no clock of its own, as the dealer.
class Wallet {
public:
    static constexpr std::int64_t kBalancePush = 2;  // the poker-user provider's own-balance push
    static constexpr std::int64_t kVipPush = 18;     // its VIP state push
    static constexpr int kChips = 0;
    static constexpr int kCoins = 3;
    static constexpr int kMessages = 5;
    static constexpr int kRespects = 6;
    // Product bonuses name VIP days with an id of their own.
    static constexpr int kProductVipDays = 10;
    static constexpr double kChipsPerCoin = 10000;
    static constexpr double kMessagesPerCoin = 10;
    static constexpr double kChipsForACoin = 100000;

    struct Push {
        std::int64_t methodName = 0;
        nlohmann::json body;
    };

    Wallet(WalletConfig config, Catalog catalog);

    const WalletConfig& config() const { return config_; }
    // Whether the wallet answers this request itself.
    bool answers(const std::string& provider, const std::string& operation, const nlohmann::json& body) const;
    Answer request(std::int64_t clockMs, const std::string& operation, const nlohmann::json& body);
    // The effect of a scripted answer: a refusal or an error changes nothing.
    void settle(std::int64_t clockMs, const std::string& operation, const nlohmann::json& body, bool ok,
                const nlohmann::json& answer);

    double balance(int currencyId) const;
    // A changed balance is pushed; amounts never go below 0.
    void setBalance(int currencyId, double amount);
    std::int64_t vipEndMs() const { return vipEndMs_; }

    std::vector<Push> takePushes();
    std::vector<nlohmann::json> takeNotes();

private:
    void add(int currencyId, double amount);
    void addVipDays(std::int64_t clockMs, double days);
    void credit(std::int64_t clockMs, const nlohmann::json& bonus);
    void creditProduct(std::int64_t clockMs, const std::string& productId);
    Answer exchange(const nlohmann::json& body);
    Answer becomeVip(std::int64_t clockMs, const nlohmann::json& body);
    Answer refuse(const std::string& operation, const std::string& reason);
    void note(nlohmann::json line);

    WalletConfig config_;
    Catalog catalog_;
    std::map<int, double> balances_;
    std::int64_t vipEndMs_ = 0;
    std::vector<Push> pushes_;
    std::vector<nlohmann::json> notes_;
};

// "2027-02-01T00:00:00Z" of wall-clock milliseconds.
std::string isoDate(std::int64_t ms);

}  // namespace sandbox::dealer
