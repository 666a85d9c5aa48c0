// The sandbox's keeping of the client's balances: what each operation costs or pays,
// and the own-balance pushes that tell the client.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dealer/Wallet.h"

namespace sandbox::dealer {
namespace {

using nlohmann::json;

// Times are milliseconds, so a day is 24 * 60 * 60 * 1000 = 86,400,000 and end dates below are
// plain sums of the two.
constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kDay = 86'400'000;

// The scenario's catalogues, as small as the cases need.
json catalog(const std::string& provider, const std::string& operation) {
    // Built on the first call and shared by all wallets of this program. The function returns a
    // copy, so a test cannot change the catalogue under another one.
    static const std::map<std::pair<std::string, std::string>, json> answers{
        {{"poker_user_provider", "getUserCurrencies"}, {{"userCurrency", {{"0", 15000}, {"3", 70}}}}},
        {{"poker_user_provider", "getVIPOffersList"},
         {{"privileges", {{"rotateCount", 1}, {"availableProfileCountInVIPStatus", 3}}},
          {"offers",
           {{{"offerId", 12}, {"days", 7}, {"currencyId", 3}, {"price", 50}},
            {{"offerId", 13}, {"days", 30}, {"currencyId", 3}, {"price", 300}}}}}},
        {{"billing_provider", "getAllGoods"},
         {{"goods",
           {{{"offerId", "chips4"}, {"currency", 0}, {"amount", 1000000}},
            {{"offerId", "coins4"},
             {"currency", 3},
             {"amount", 200},
             {"bonusList", {{{"currencyId", 0}, {"amount", 5000}}, {{"currencyId", 10}, {"amount", 1}}}}}}}}},
        {{"billing_provider", "getSaleGoodsNew"},
         {{"goods",
           {{{"offerId", "chips_v3"},
             {"currency", 0},
             {"totalAmount", 3000000},
             {"bonusDaysVip", 3},
             {"bonusAmount", 0},
             {"bonusCurrency", 3}}}}}},
        {{"poker_user_provider", "getPresentsConfig"},
         {{"presentsList", {{{"presentId", 1}, {"purchaseCurrency", 0}, {"purchaseCost", 500}}}}}}};
    // A pair of provider and operation that is not listed gives a null json instead of throwing.
    const auto it = answers.find({provider, operation});
    return it == answers.end() ? json() : it->second;
}

// One wallet with a fresh state, plus a reader that sorts its pushes by kind. Tests build a new
// one for each case, because balances and the VIP end carry over from one operation to the next.
struct Fixture {
    // No "balances" are given here, so the opening amounts come from getUserCurrencies: 15,000 of
    // currency 0 (chips) and 70 of currency 3 (coins). The expected pushes below are counted from
    // these two.
    Wallet wallet{parseWalletConfig({{"user", "me"}}), catalog};

    // The balance pushes since the last call, as {currency id: amount} in push order.
    std::vector<std::pair<int, double>> balancePushes() {
        std::vector<std::pair<int, double>> out;
        // Both kinds of push are taken out together, so the VIP ones are set aside here for the
        // same call. Clearing first keeps those of an earlier operation from being counted again.
        vipPushes.clear();
        for (const Wallet::Push& push : wallet.takePushes()) {
            if (push.methodName == Wallet::kBalancePush) {
                out.emplace_back(push.body.at("currencyId").get<int>(), push.body.at("amount").get<double>());
            } else if (push.methodName == Wallet::kVipPush) {
                vipPushes.push_back(push.body);
            }
        }
        return out;
    }
    // Filled by balancePushes() alone, so it has to be read after that call; before it the list is
    // empty or holds the previous operation's pushes.
    std::vector<json> vipPushes;
};

using Pushes = std::vector<std::pair<int, double>>;

TEST(Wallet, AnswersTheOwnBalancesFromTheScenarioAndLeavesAnotherUsersToIt) {
    Fixture f;
    // The wallet claims the request when no target user is named or the target is its own user.
    // Another user's id, or another provider with the same operation name, is left alone.
    EXPECT_TRUE(f.wallet.answers("poker_user_provider", "getUserCurrencies", json::object()));
    EXPECT_TRUE(f.wallet.answers("poker_user_provider", "getUserCurrencies", {{"targetUserId", "me"}}));
    EXPECT_FALSE(f.wallet.answers("poker_user_provider", "getUserCurrencies", {{"targetUserId", "ana"}}));
    EXPECT_FALSE(f.wallet.answers("game_provider", "getUserCurrencies", json::object()));
    const Answer answer = f.wallet.request(kNow, "getUserCurrencies", json::object());
    ASSERT_TRUE(answer.ok);
    // Currency 5 is reported as 0 although the catalogue does not mention it. The json library
    // compares numbers by value, so 15000.0 also equals an integer 15000.
    EXPECT_EQ(answer.body, (json{{"userCurrency", {{"0", 15000.0}, {"3", 70.0}, {"5", 0.0}}}}));
    EXPECT_TRUE(f.balancePushes().empty()) << "reading moves nothing";

    // Balances given in the wallet's own object go before the scenario's answer.
    Wallet own(parseWalletConfig({{"user", "me"}, {"balances", {{"0", 500}}}}), catalog);
    EXPECT_EQ(own.balance(0), 500);
    // The given balances replace the scenario's as a whole and are not merged with them: currency
    // 3 is 0 here, not the catalogue's 70.
    EXPECT_EQ(own.balance(3), 0);
    // The user is required, and a negative balance is refused. Both fail while the configuration
    // is parsed, before a wallet exists.
    EXPECT_THROW(parseWalletConfig(json::object()), std::runtime_error);
    EXPECT_THROW(parseWalletConfig({{"user", "me"}, {"balances", {{"0", -1}}}}), std::runtime_error);
}

TEST(Wallet, AnExchangeMovesBothBalancesAtTheShownRatesOrIsRefusedWhole) {
    struct Case {
        const char* what;
        json body;
        bool ok;
        Pushes pushes;
    };
    // "currencyId" is what is bought. For chips or messages the amount counts coins to spend: 65
    // coins leave 70 - 65 = 5 and bring 65 * 10,000 = 650,000 chips on top of 15,000. Messages go
    // at 10 a coin. Only whole coins are spent, so 2.5 costs 2 and brings 20,000 chips. The paid
    // currency is pushed before the bought one.
    const std::vector<Case> cases{
        {"65 coins for 650,000 chips", {{"amount", 65}, {"currencyId", 0}}, true, {{3, 5}, {0, 665000}}},
        {"7 coins for 70 messages", {{"amount", 7}, {"currencyId", 5}}, true, {{3, 63}, {5, 70}}},
        {"fractions of a coin stay", {{"amount", 2.5}, {"currencyId", 0}}, true, {{3, 68}, {0, 35000}}},
        {"more coins than held", {{"amount", 71}, {"currencyId", 0}}, false, {}},
        {"chips bought for coins below one coin", {{"amount", 15000}, {"currencyId", 3}}, false, {}},
        {"no amount", {{"currencyId", 0}}, false, {}},
        {"respects are bought elsewhere", {{"amount", 1}, {"currencyId", 6}}, false, {}},
    };
    for (const Case& c : cases) {
        Fixture f;
        const Answer answer = f.wallet.request(kNow, "exchangeCurrency", c.body);
        EXPECT_EQ(answer.ok, c.ok) << c.what;
        // The lists are compared in order, and a refused exchange must give an empty one, so a
        // balance charged before the refusal would show here.
        EXPECT_EQ(f.balancePushes(), c.pushes) << c.what;
    }
    // Chips into coins: whole coins of 100,000 chips each.
    Wallet rich(parseWalletConfig({{"user", "me"}, {"balances", {{"0", 350000}, {"3", 1}}}}), catalog);
    // When coins are bought the amount counts chips instead. 250,000 chips make 2 whole coins, so
    // 200,000 are taken and the odd 50,000 stay: 350,000 - 200,000 = 150,000 chips and 1 + 2 = 3
    // coins.
    ASSERT_TRUE(rich.request(kNow, "exchangeCurrency", {{"amount", 250000}, {"currencyId", 3}}).ok);
    EXPECT_EQ(rich.balance(0), 150000);
    EXPECT_EQ(rich.balance(3), 3);
}

TEST(Wallet, VipDaysBoughtWithCoinsCostThePriceAndLengthenTheStatus) {
    Fixture f;
    ASSERT_TRUE(f.wallet.request(kNow, "becomeVIP", {{"offerId", 12}, {"currencyId", 3}}).ok);
    // Offer 12 costs 50 coins, so 70 - 50 = 20. This call also fills vipPushes for the checks that
    // follow.
    EXPECT_EQ(f.balancePushes(), (Pushes{{3, 20}}));
    ASSERT_EQ(f.vipPushes.size(), 1u);
    // The end date is the purchase time plus the offer's 7 days, and the two counts are the
    // catalogue's "privileges".
    EXPECT_EQ(f.vipPushes[0], (json{{"vipModel",
                                     {{"endDate", isoDate(kNow + 7 * kDay)},
                                      {"rotateCount", 1.0},
                                      {"availableProfileCount", 3.0}}}}));
    // Bought again while VIP: counted from the end, not from now.
    Wallet twice(parseWalletConfig({{"user", "me"}, {"balances", {{"3", 100}}}}), catalog);
    ASSERT_TRUE(twice.request(kNow, "becomeVIP", {{"offerId", 12}, {"currencyId", 3}}).ok);
    ASSERT_TRUE(twice.request(kNow + kDay, "becomeVIP", {{"offerId", 12}, {"currencyId", 3}}).ok);
    // The second purchase comes a day later. Counting from the old end gives 7 + 7 = 14 days;
    // counting from the moment of purchase would give 1 + 7 = 8 and lose six paid days.
    EXPECT_EQ(twice.vipEndMs(), kNow + 14 * kDay);
    // Two purchases at 50 use up all 100 coins: a balance equal to the price is enough.
    EXPECT_EQ(twice.balance(3), 0);

    // The three refusals are a price above the balance (300 against 70), a currency other than the
    // offer's own, and an offer that is not listed.
    for (const json& refused :
         {json{{"offerId", 13}, {"currencyId", 3}}, json{{"offerId", 12}, {"currencyId", 0}},
          json{{"offerId", 99}, {"currencyId", 3}}}) {
        Fixture g;
        EXPECT_FALSE(g.wallet.request(kNow, "becomeVIP", refused).ok) << refused.dump();
        EXPECT_TRUE(g.balancePushes().empty()) << refused.dump();
        EXPECT_TRUE(g.vipPushes.empty()) << refused.dump();
        EXPECT_EQ(g.wallet.balance(3), 70) << refused.dump();
    }
}

TEST(Wallet, ScriptedPrizesPurchasesAndStakesSettleOnTheBalanceOnlyWhenAnswered) {
    // The body is the client's request, while ok and answer are the scripted reply to it.
    // vipPushes is only a count, as the content of a VIP push is checked in the test above.
    struct Case {
        const char* what;
        const char* operation;
        json body;
        bool ok;
        json answer;
        Pushes pushes;
        std::size_t vipPushes;
    };
    const json chips3000 = {{"type", "MONEY"}, {"money", {{"currencyId", 0}, {"amount", 3000}}}};
    // A purchase is looked up by product id in both goods lists. chips_v3 adds its totalAmount,
    // 15,000 + 3,000,000, and its 3 bonus days make one VIP push, while its bonusAmount of 0 moves
    // nothing. coins4 adds 200 coins, then 5,000 bonus chips; its bonus in currency 10 shows up as
    // a VIP push and not as a balance. An "error_code" in the answer stops the payment even when
    // ok is true.
    const std::vector<Case> cases{
        {"the daily bonus",
         "collectBonus",
         {{"bonusName", "DAILY"}},
         true,
         {{"bonus", chips3000}},
         {{0, 18000}},
         0},
        {"a VIP day of the bonus",
         "collectBonus",
         {{"bonusName", "DAILY"}},
         true,
         {{"bonus", {{"type", "VIP"}, {"days", 1}}}},
         {},
         1},
        {"a refused bonus", "collectBonus", {{"bonusName", "DAILY"}}, false, {{"bonus", chips3000}}, {}, 0},
        {"the wheel's coins",
         "wheelSpin",
         {{"type", "FREE"}},
         true,
         {{"sectorId", 3}, {"bonus", {{"type", "MONEY"}, {"money", {{"currencyId", 3}, {"amount", 2}}}}}},
         {{3, 72}},
         0},
        {"the special offer: chips and VIP days",
         "verifyGooglePayment",
         {{"productId", "chips_v3"}},
         true,
         json::object(),
         {{0, 3015000}},
         1},
        {"a chips pack",
         "verifyGooglePayment",
         {{"productId", "chips4"}},
         true,
         json::object(),
         {{0, 1015000}},
         0},
        {"a coins pack with its bonuses",
         "verifyGooglePayment",
         {{"productId", "coins4"}},
         true,
         json::object(),
         {{3, 270}, {0, 20000}},
         1},
        {"a refused purchase",
         "verifyGooglePayment",
         {{"productId", "chips4"}},
         true,
         {{"error_code", "PURCHASE_REFUSED"}},
         {},
         0},
        {"a purchase that failed",
         "verifyGooglePayment",
         {{"productId", "chips4"}},
         false,
         json::object(),
         {},
         0},
        {"goods the catalogue lacks",
         "verifyGooglePayment",
         {{"productId", "nothing"}},
         true,
         json::object(),
         {},
         0},
        {"a gift's price", "sendPresent", {{"presentId", 1}}, true, {{"id", 9001}}, {{0, 14500}}, 0},
        {"a mini-game lost",
         "getWheelCombination",
         {{"bet", 1000}, {"currencyId", 0}},
         true,
         {{"combination", 5}, {"winPrize", 0}},
         {{0, 14000}},
         0},
        {"a mini-game won",
         "getCombination",
         {{"bet", 1}, {"currencyId", 3}, {"vip", false}},
         true,
         {{"combination", {3, 3, 3}}, {"winPrize", 10}},
         {{3, 79}},
         0},
        {"a mini-game refused",
         "getColorOfCard",
         {{"bet", 5000}, {"currencyId", 0}},
         false,
         {{"error", "refused"}},
         {},
         0},
        {"a mini-game answer without a prize",
         "getCombination",
         {{"bet", 1}, {"currencyId", 0}},
         true,
         {{"combination", {1, 2, 3}}},
         {},
         0},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.wallet.settle(kNow, c.operation, c.body, c.ok, c.answer);
        // A mini-game's stake and prize settle as one push of the net result: a bet of 1 coin that
        // wins 10 gives 70 - 1 + 10 = 79, with no push of 69 in between. Without "winPrize" in the
        // answer the stake is not taken either.
        EXPECT_EQ(f.balancePushes(), c.pushes) << c.what;
        EXPECT_EQ(f.vipPushes.size(), c.vipPushes) << c.what;
    }
}

TEST(Wallet, OnlyAChangedBalanceIsPushedAndNoneFallsBelowZero) {
    Fixture f;
    // Equal to the opening balance, so there is nothing to tell the client.
    f.wallet.setBalance(0, 15000);
    EXPECT_TRUE(f.balancePushes().empty());
    f.wallet.setBalance(0, 13000);
    // A negative amount is stored and pushed as 0. It still counts as a change, because 70 coins
    // were held.
    f.wallet.setBalance(3, -5);
    EXPECT_EQ(f.balancePushes(), (Pushes{{0, 13000}, {3, 0}}));
}

}  // namespace
}  // namespace sandbox::dealer
