/*
 * Keeps one user's currency balances and VIP end time and moves them in two ways: request()
 * decides an operation and answers it, while settle() applies the effects of an answer decided
 * elsewhere. After the constructor has filled the starting balances, amounts change through
 * setBalance() and the VIP end through addVipDays(); a change queues both a push and a note. The
 * caller drains the two queues with takePushes() and takeNotes(), and passes in the current time
 * wherever VIP days may be added.
 */
#include "dealer/Wallet.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace sandbox::dealer {

namespace {

// Multiplied by a floating-point day count in addVipDays(), so half a day is 43200000 ms.
constexpr std::int64_t kDayMs = 86400000;

// NaN as the default makes a missing or mistyped number fail ordered comparisons such as "> 0",
// and it equals nothing, not even another NaN. Callers rely on this to reject incomplete input
// without a separate check.
double numberIn(const nlohmann::json& body, const char* key, double otherwise = NAN) {
    if (!body.is_object() || !body.contains(key) || !body.at(key).is_number()) {
        return otherwise;
    }
    return body.at(key).get<double>();
}

// An absent member, a non-string and an empty string all read as "", so callers can't tell them
// apart.
std::string textIn(const nlohmann::json& body, const char* key) {
    return body.is_object() && body.contains(key) && body.at(key).is_string()
               ? body.at(key).get<std::string>()
               : std::string();
}

// A list member of a catalogue answer, or an empty list.
nlohmann::json listIn(const nlohmann::json& answer, const char* key) {
    // Returns a copy, so callers can loop directly over the result. A null answer, as when there
    // is no catalogue, gives an empty array and the loop body doesn't run.
    return answer.is_object() && answer.contains(key) && answer.at(key).is_array() ? answer.at(key)
                                                                                   : nlohmann::json::array();
}

}  // namespace

std::string isoDate(std::int64_t ms) {
    // Whole seconds only: the division drops the milliseconds, so 86400999 still gives
    // 1970-01-02T00:00:00Z.
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

WalletConfig parseWalletConfig(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw std::runtime_error("the wallet must be an object");
    }
    WalletConfig config;
    config.user = json.value("user", "");
    if (config.user.empty()) {
        throw std::runtime_error("the wallet needs the user's global id");
    }
    if (json.contains("balances")) {
        // JSON keys are strings while the wallet counts currencies by int: {"3": 50} becomes
        // balances[3] = 50. A balance of 0 is accepted.
        for (const auto& [id, amount] : json.at("balances").items()) {
            if (!amount.is_number() || amount.get<double>() < 0) {
                throw std::runtime_error("the wallet's balance " + id + " must be a number of at least 0");
            }
            config.balances[std::stoi(id)] = amount.get<double>();
        }
    }
    config.vipEndMs = json.value("vipEndMs", std::int64_t{0});
    return config;
}

// vipEndMs_ reads the member config_, because the parameter has been moved from by then. This
// needs config_ to stay declared before vipEndMs_ in the class, as members are initialised in
// declaration order.
Wallet::Wallet(WalletConfig config, Catalog catalog)
    : config_(std::move(config)), catalog_(std::move(catalog)), vipEndMs_(config_.vipEndMs) {
    balances_ = config_.balances;
    // Balances in the configuration win outright: the catalogue is asked when there are none and
    // isn't merged with them.
    if (balances_.empty() && catalog_) {
        const nlohmann::json own = catalog_("poker_user_provider", "getUserCurrencies");
        if (own.is_object() && own.contains("userCurrency") && own.at("userCurrency").is_object()) {
            for (const auto& [id, amount] : own.at("userCurrency").items()) {
                if (amount.is_number()) {
                    // Written straight to the map, not through setBalance(), so starting amounts
                    // queue no push and no note.
                    balances_[std::stoi(id)] = amount.get<double>();
                }
            }
        }
    }
    // The balances the client reads everywhere are always held.
    for (const int id : {kChips, kCoins, kMessages}) {
        // emplace leaves an existing entry alone, so this fills gaps with 0 and doesn't reset a
        // configured amount.
        balances_.emplace(id, 0.0);
    }
}

bool Wallet::answers(const std::string& provider, const std::string& operation,
                     const nlohmann::json& body) const {
    if (provider != "poker_user_provider") {
        return false;
    }
    if (operation == "getUserCurrencies") {
        // Another user's balances are the scenario's.
        const std::string target = textIn(body, "targetUserId");
        // A request that names no target asks for the user's own balances.
        return target.empty() || target == config_.user;
    }
    return operation == "exchangeCurrency" || operation == "becomeVIP";
}

Answer Wallet::request(std::int64_t clockMs, const std::string& operation, const nlohmann::json& body) {
    if (operation == "getUserCurrencies") {
        nlohmann::json currencies = nlohmann::json::object();
        for (const auto& [id, amount] : balances_) {
            // JSON object keys must be text, so currency 3 is written as "3", the form the
            // constructor reads back.
            currencies[std::to_string(id)] = amount;
        }
        Answer answer;
        answer.body = {{"userCurrency", currencies}};
        return answer;
    }
    if (operation == "exchangeCurrency") {
        return exchange(body);
    }
    if (operation == "becomeVIP") {
        return becomeVip(clockMs, body);
    }
    return refuse(operation, "the wallet does not answer it");
}

// Records the refusal as a note and puts the reason in both the error and the body. Callers return
// it before they move any balance, so a refused operation leaves the wallet as it was.
Answer Wallet::refuse(const std::string& operation, const std::string& reason) {
    note({{"event", "refused"}, {"operation", operation}, {"reason", reason}});
    Answer answer;
    answer.ok = false;
    answer.error = reason;
    answer.body = {{"error", reason}};
    return answer;
}

Answer Wallet::exchange(const nlohmann::json& body) {
    const double given = numberIn(body, "amount");
    const double wanted = numberIn(body, "currencyId");
    // Written as a negation so that NaN, a missing amount, is refused too; "given <= 0" would let
    // it through.
    if (!(given > 0) || std::isnan(wanted)) {
        return refuse("exchangeCurrency", "an amount above 0 and a currency are needed");
    }
    const int id = static_cast<int>(wanted);
    // Coins buy chips and messages; chips buy coins, in whole coins.
    int paid = kCoins;
    // 2.7 coins count as 2 and buy 20000 chips; the fraction isn't charged.
    double spent = std::floor(given);
    double got = 0;
    if (id == kChips) {
        got = spent * kChipsPerCoin;
    } else if (id == kMessages) {
        got = spent * kMessagesPerCoin;
    } else if (id == kCoins) {
        paid = kChips;
        // Rounds down to whole coins, then charges just what those coins cost: 250000 chips give 2
        // coins for 200000, and 50000 chips stay in the balance.
        got = std::floor(given / kChipsForACoin);
        spent = got * kChipsForACoin;
    } else {
        return refuse("exchangeCurrency", "no exchange into currency " + std::to_string(id));
    }
    // An amount too small to buy anything, such as 0.5 coins or 99999 chips, comes out as got = 0
    // and is refused here before anything is charged.
    if (!(got > 0) || balance(paid) < spent) {
        return refuse("exchangeCurrency", "the balance of " + std::to_string(paid) + " is " +
                                              std::to_string(balance(paid)) + ", below " +
                                              std::to_string(spent));
    }
    // The paid and the bought currency differ in every branch above, so these two steps touch
    // separate balances and each queues its own push.
    setBalance(paid, balance(paid) - spent);
    add(id, got);
    note({{"event", "exchange"}, {"paid", paid}, {"spent", spent}, {"currencyId", id}, {"got", got}});
    Answer answer;
    // Built after both moves, so "currencies" carries the new balances.
    answer.body = {
        {"coinsSpent", paid == kCoins ? spent : 0.0},
        {"currencies", {{std::to_string(paid), balance(paid)}, {std::to_string(id), balance(id)}}}};
    return answer;
}

// Looks the offer up in the catalogue by id, takes its price in the currency the client chose, and
// charges it before adding the days. A request without an offerId matches no offer, since NaN is
// unequal to everything, and ends in the refusal at the bottom.
Answer Wallet::becomeVip(std::int64_t clockMs, const nlohmann::json& body) {
    const double offerId = numberIn(body, "offerId");
    const double currencyId = numberIn(body, "currencyId");
    const nlohmann::json config = catalog_ ? catalog_("poker_user_provider", "getVIPOffersList") : nullptr;
    for (const nlohmann::json& offer : listIn(config, "offers")) {
        if (numberIn(offer, "offerId") != offerId) {
            continue;
        }
        double price = NAN;
        // An offer can carry two prices, each with its own currency. If neither currency matches,
        // or the matching price is missing, price stays NaN and the offer is refused below.
        if (numberIn(offer, "currencyId") == currencyId) {
            price = numberIn(offer, "price");
        } else if (numberIn(offer, "anotherCurrencyId") == currencyId) {
            price = numberIn(offer, "anotherPrice");
        }
        const int id = static_cast<int>(currencyId);
        if (std::isnan(price)) {
            return refuse("becomeVIP",
                          "offer " + offer.dump() + " has no price in currency " + std::to_string(id));
        }
        // A balance equal to the price is enough.
        if (balance(id) < price) {
            return refuse("becomeVIP", "the balance of " + std::to_string(id) + " is below the price " +
                                           std::to_string(price));
        }
        setBalance(id, balance(id) - price);
        addVipDays(clockMs, numberIn(offer, "days", 0));
        return {};
    }
    return refuse("becomeVIP", "no VIP offer " + body.dump());
}

void Wallet::settle(std::int64_t clockMs, const std::string& operation, const nlohmann::json& body, bool ok,
                    const nlohmann::json& answer) {
    // The mere presence of an "error" member stops the settlement, whatever its value.
    if (!ok || !answer.is_object() || answer.contains("error")) {
        return;
    }
    if (operation == "collectBonus" || operation == "wheelSpin") {
        if (answer.contains("bonus")) {
            credit(clockMs, answer.at("bonus"));
        }
    } else if (operation == "verifyGooglePayment") {
        // An absent or null error_code means success; any other value, 0 included, credits
        // nothing.
        if (!answer.contains("error_code") || answer.at("error_code").is_null()) {
            creditProduct(clockMs, textIn(body, "productId"));
        }
    } else if (operation == "getColorOfCard" || operation == "getCombination" ||
               operation == "getWheelCombination") {
        // The stake goes, the prize (the stake included when won) comes.
        const double bet = numberIn(body, "bet");
        const double prize = numberIn(answer, "winPrize");
        const double currency = numberIn(body, "currencyId");
        // One combined move gives one push per game: from 1000, a bet of 100 leaves 900 with prize
        // 0 and 1100 with prize 200. An answer without winPrize reads as NaN, fails "prize >= 0"
        // and moves nothing.
        if (bet > 0 && prize >= 0 && !std::isnan(currency)) {
            setBalance(static_cast<int>(currency), balance(static_cast<int>(currency)) - bet + prize);
        }
    } else if (operation == "sendPresent") {
        const nlohmann::json gifts =
            catalog_ ? catalog_("poker_user_provider", "getPresentsConfig") : nullptr;
        for (const nlohmann::json& gift : listIn(gifts, "presentsList")) {
            if (numberIn(gift, "presentId") == numberIn(body, "presentId")) {
                const int id = static_cast<int>(numberIn(gift, "purchaseCurrency", 0));
                // The outcome is already decided, so a cost above the balance is not refused:
                // setBalance() stops at 0, and 20 less 50 leaves 0.
                setBalance(id, balance(id) - numberIn(gift, "purchaseCost", 0));
            }
        }
    }
}

// Pays a bonus of type MONEY or VIP; other types are ignored. Money without a currencyId goes to
// currency 0, the chips.
void Wallet::credit(std::int64_t clockMs, const nlohmann::json& bonus) {
    const std::string type = textIn(bonus, "type");
    if (type == "MONEY" && bonus.contains("money")) {
        const double amount = numberIn(bonus.at("money"), "amount");
        if (amount > 0) {
            add(static_cast<int>(numberIn(bonus.at("money"), "currencyId", 0)), amount);
        }
    } else if (type == "VIP") {
        addVipDays(clockMs, numberIn(bonus, "days", 0));
    }
}

// Searches the regular goods first, then the sale goods, and returns at the first match, so a
// product listed in both is credited once.
void Wallet::creditProduct(std::int64_t clockMs, const std::string& productId) {
    for (const char* operation : {"getAllGoods", "getSaleGoodsNew"}) {
        const nlohmann::json catalog = catalog_ ? catalog_("billing_provider", operation) : nullptr;
        for (const nlohmann::json& goods : listIn(catalog, "goods")) {
            // Without the empty check, a blank product id would match goods that have no offerId,
            // since both read as "".
            if (productId.empty() || textIn(goods, "offerId") != productId) {
                continue;
            }
            const int currency = static_cast<int>(numberIn(goods, "currency", 0));
            // Falls back in steps: "amount", then "totalAmount", then 0.
            const double amount = numberIn(goods, "amount", numberIn(goods, "totalAmount", 0));
            note({{"event", "purchase"},
                  {"productId", productId},
                  {"currencyId", currency},
                  {"amount", amount}});
            if (amount > 0) {
                add(currency, amount);
            }
            for (const nlohmann::json& bonus : listIn(goods, "bonusList")) {
                const int id = static_cast<int>(numberIn(bonus, "currencyId", 0));
                const double value = numberIn(bonus, "amount", 0);
                // This id marks a number of days, not a currency, so it must not reach add(),
                // which would open a balance for it.
                if (id == kProductVipDays) {
                    addVipDays(clockMs, value);
                } else if (value > 0) {
                    add(id, value);
                }
            }
            // Comes on top of any VIP days from bonusList; the two extend the status one after the
            // other.
            addVipDays(clockMs, numberIn(goods, "bonusDaysVip", 0));
            if (const double extra = numberIn(goods, "bonusAmount", 0); extra > 0) {
                add(static_cast<int>(numberIn(goods, "bonusCurrency", 0)), extra);
            }
            return;
        }
    }
    note({{"event", "refused"}, {"operation", "verifyGooglePayment"}, {"reason", "no goods " + productId}});
}

// Uses find, not [], so asking for an unknown currency reads 0 without creating an entry.
double Wallet::balance(int currencyId) const {
    const auto it = balances_.find(currencyId);
    return it == balances_.end() ? 0 : it->second;
}

void Wallet::add(int currencyId, double amount) {
    setBalance(currencyId, balance(currencyId) + amount);
}

void Wallet::setBalance(int currencyId, double amount) {
    amount = std::max(amount, 0.0);
    const auto it = balances_.find(currencyId);
    // An unchanged amount stays silent. A currency not yet held is stored and pushed even at 0.
    if (it != balances_.end() && it->second == amount) {
        return;
    }
    balances_[currencyId] = amount;
    note({{"event", "balance"}, {"currencyId", currencyId}, {"amount", amount}});
    pushes_.push_back({kBalancePush, {{"currencyId", currencyId}, {"amount", amount}}});
}

// Extends from the later of now and the current end: on day 10, 3 more days move an end on day 12
// to day 15, but an expired end on day 8 to day 13.
void Wallet::addVipDays(std::int64_t clockMs, double days) {
    // Also stops NaN, which must not reach the rounding to an integer.
    if (!(days > 0)) {
        return;
    }
    // Days bought while VIP lengthen the status; otherwise they count from now.
    vipEndMs_ = std::max(vipEndMs_, clockMs) + static_cast<std::int64_t>(std::llround(days * kDayMs));
    // Stays null without a catalogue or a "privileges" member; numberIn() then gives 0 for both
    // counts, so the push keeps its full shape.
    nlohmann::json privileges;
    if (catalog_) {
        const nlohmann::json config = catalog_("poker_user_provider", "getVIPOffersList");
        if (config.is_object() && config.contains("privileges")) {
            privileges = config.at("privileges");
        }
    }
    note({{"event", "vip"}, {"days", days}, {"endDate", isoDate(vipEndMs_)}});
    pushes_.push_back(
        {kVipPush,
         {{"vipModel",
           {{"endDate", isoDate(vipEndMs_)},
            {"rotateCount", numberIn(privileges, "rotateCount", 0)},
            {"availableProfileCount", numberIn(privileges, "availableProfileCountInVIPStatus", 0)}}}}});
}

// Hands over the queue in order of change and leaves an empty one, so each push is delivered once.
std::vector<Wallet::Push> Wallet::takePushes() {
    return std::exchange(pushes_, {});
}

std::vector<nlohmann::json> Wallet::takeNotes() {
    return std::exchange(notes_, {});
}

void Wallet::note(nlohmann::json line) {
    line["kind"] = "wallet";
    notes_.push_back(std::move(line));
}

}  // namespace sandbox::dealer
