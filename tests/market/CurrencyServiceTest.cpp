/*
 * Drives the currency service through the fake client: requests leave, the test answers or pushes
 * as the server would, and the results are read from the player's balances, the log, the notices
 * and the analytics. The later tests add a command map, so that an exchange starts from a bus
 * event and reaches either the respects service or the server. Time moves only when a test
 * advances the clock, which matters for the exchange's time-out.
 */
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "core/logging/LogLevel.h"
#include "market/model/ExchangeCurrencyContract.h"
#include "market/service/MarketServiceCommands.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "users/UserEvent.h"

namespace qx::market::test {
namespace {

// An id without a name reads as the text "null", not as an empty string or an error. That holds
// for the gaps 1 and 4 as well as for 10, which lies past the last name.
TEST(CurrencyNames, EveryIdHasItsAnalyticsNameAndOthersReadNull) {
    const std::vector<std::pair<int, std::string>> rows = {{0, "chips"},    {1, "null"}, {2, "chips_tourney"},
                                                           {3, "coins"},    {4, "null"}, {5, "sms"},
                                                           {6, "respects"}, {7, "vip"},  {10, "null"}};
    for (const auto& [id, name] : rows) {
        EXPECT_EQ(currencyToString(id), name) << id;
    }
    EXPECT_FALSE(CurrencyType::isValid(4));
    EXPECT_FALSE(CurrencyType::isValid(1));
    EXPECT_TRUE(CurrencyType::isValid(7));
}

class CurrencyServiceTest : public MarketFixture, public ::testing::Test {
protected:
    // Built after the fixture's constructor has run, so the providers already have their client
    // when the service receives them.
    std::shared_ptr<CurrencyService> currencies = makeCurrencies();
};

// Having a name is not enough to get a value: ids 6 and 7 are both named, yet both return null
// here, and the refusal of 6 is logged as an error. Callers have to check for null.
TEST_F(CurrencyServiceTest, MakesValuesOnlyOfDescribedCurrencies) {
    EXPECT_EQ(currencies->getCurrency(6, 10), nullptr);
    EXPECT_EQ(currencies->getCurrency(7, 1), nullptr);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "currency id = 6"));
    auto tourney = currencies->getCurrency(2, 100);
    ASSERT_NE(tourney, nullptr);
    EXPECT_EQ(tourney->id, 2);
    EXPECT_EQ(tourney->amount, 100);
}

TEST_F(CurrencyServiceTest, UserCurrenciesKeepOnlyDescribedValidIds) {
    std::vector<qx::Currency> got;
    bool gotEmpty = false;
    auto responder = server::Responder::make([&](const server::Result& r) {
        if (const auto* list = r.get<std::vector<qx::Currency>>()) {
            // The first list that isn't empty is kept in got; a later one only records whether it
            // was empty. One responder can therefore serve both requests of this test.
            if (got.empty() && !list->empty()) {
                got = *list;
            } else {
                gotEmpty = list->empty();
            }
        }
    });
    currencies->getUserCurrencies("u1", 5, responder);
    // Only the user's id travels in the body; the 5 passed to the call does not.
    EXPECT_EQ(client.bodies.back(), (nlohmann::json{{"targetUserId", "u1"}}));
    // Of the four ids sent, 4 is not valid and 6 is not described, so only 0 and 3 are left. The
    // ids arrive as text keys and come out as numbers.
    answer("getUserCurrencies", {{"userCurrency", {{"0", 5000}, {"3", 12}, {"4", 7}, {"6", 3}}}});
    ASSERT_EQ(got.size(), 2u);
    std::map<int, double> byId;
    for (const auto& c : got) {
        byId[c.id] = c.amount;
    }
    EXPECT_EQ(byId, (std::map<int, double>{{0, 5000}, {3, 12}}));

    currencies->getUserCurrencies("u1", 5, responder);
    // A reply without "userCurrency" still reaches the responder, as an empty list.
    answer("getUserCurrencies", nlohmann::json{{"other", 1}});
    EXPECT_TRUE(gotEmpty);
}

TEST_F(CurrencyServiceTest, BalancePushLogsTheSignedChangeAndWritesTheAmount) {
    setBalances({{0, 5000}, {3, 12}});
    currencies->subscribeOnGameCurrency();
    // Each change is counted from the balance before it: 5000 to 4500 logs "-500", 4500 back to
    // 5000 logs "+500", and the same amount again logs "0" without a sign.
    const std::vector<std::pair<double, std::string>> rows = {{4500, "-500"}, {5000, "+500"}, {5000, "0"}};
    for (const auto& [amount, change] : rows) {
        pushPokerUser(2, {{"currencyId", 0}, {"amount", amount}});
        EXPECT_EQ(me()->getCurrencyAmountById(0), amount);
        EXPECT_TRUE(log->contains(logging::LogLevel::Info, "change: " + change)) << change;
    }
    // A refused amount leaves the balance and the handler in place.
    pushPokerUser(2, {{"currencyId", 0}, {"amount", -1}});
    EXPECT_EQ(me()->getCurrencyAmountById(0), 5000);
    // A good push after the refused one shows that the subscription is still alive.
    pushPokerUser(2, {{"currencyId", 0}, {"amount", 7}});
    EXPECT_EQ(me()->getCurrencyAmountById(0), 7);
}

// Subscribing twice must not double the notices: two pushes give two entries, not four. The body
// plays no part, as the empty object counts too.
TEST_F(CurrencyServiceTest, CurrencyObtainedPushAddsOneNotificationEach) {
    currencies->subscribeCurrencyObtain();
    currencies->subscribeCurrencyObtain();
    pushBilling(1, {{"whatever", 1}});
    pushBilling(1, nlohmann::json::object());
    EXPECT_EQ(notices->added, (std::vector<std::string>{"obtainCurrency", "obtainCurrency"}));
}

TEST_F(CurrencyServiceTest, LackOfChipsIsSentOncePerSignIn) {
    me()->setPokerLevel(7);
    currencies->trySendNotEnoughChipsEvent("not_enough_chips_on_mini_games");
    // A different reason is dropped as well, because the limit covers the event as a whole and not
    // each name. The first reason sent is the one recorded.
    currencies->trySendNotEnoughChipsEvent("not_enough_chips");
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "not_enough_chips_on_mini_games");
    // The level is sent as the text "7", not as a number.
    EXPECT_EQ(
        analytics->events[0].second,
        (device::AnalyticsParams{{"pokerLevel", device::AnalyticsParams::value_type::second_type("7")}}));
    currencies->setIsAlreadyLog(false);  // the logout
    currencies->trySendNotEnoughChipsEvent("not_enough_chips");
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[1].first, "not_enough_chips");
}

TEST_F(CurrencyServiceTest, AvailabilityComparesTheBalance) {
    setBalances({{0, 100}});
    // Not-a-number is refused outright, though zero is accepted. A balance equal to the price is
    // enough: with 100 chips, 100 passes and 101 fails.
    EXPECT_FALSE(currencies->isCurrencyAvailableById(0, std::nan("")));
    EXPECT_TRUE(currencies->isCurrencyAvailableById(0, 0));
    EXPECT_TRUE(currencies->isCurrencyAvailableById(0, 100));
    EXPECT_FALSE(currencies->isCurrencyAvailableById(0, 101));
    EXPECT_TRUE(currencies->isCurrencyAvailable(qx::Currency{0, 50}));
}

// The exchange command as the command map runs it on "exchange_currency".
class ExchangeTest : public CurrencyServiceTest {
protected:
    // The keeper must stay above the command map, since members are built in the order they are
    // declared and the map takes the keeper.
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};

    // The services are mapped as values, so the command gets the same objects that the tests
    // inspect. This has to be in place before the first event is dispatched.
    ExchangeTest() {
        injector.map<CurrencyService>().toValue(currencies);
        injector.map<IRespectsService>().toValue(respects);
        injector.map<device::IAnalyticsTracker>().toValue(analytics);
        commands.map(UserEvent::EXCHANGE_CURRENCY).toCommand<ExchangeCurrencyCommand>();
    }
    void exchange(double coins, int currencyId) {
        bus->dispatchEventClassWith<UserEvent>(UserEvent::EXCHANGE_CURRENCY,
                                               ExchangeCurrencyData{coins, currencyId});
    }
};

TEST_F(ExchangeTest, RespectsAreBoughtWithWholeCoinsOtherCurrenciesExchangedAsGiven) {
    exchange(12.7, 6);
    // Currency 6 goes to the respects service, which takes whole coins, so 12.7 is cut to 12.
    // Currency 0 goes to the server below with 12.7 unchanged.
    ASSERT_EQ(respects->bought, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(respects->lastTimeOut, 5);
    // Answers the respects purchase before the next exchange is started.
    respects->responder->resultHandler(nlohmann::json::object());
    exchange(12.7, 0);
    ASSERT_EQ(client.count("exchangeCurrency"), 1);
    EXPECT_EQ(client.bodies.back(), (nlohmann::json{{"amount", 12.7}, {"currencyId", 0}}));
    answer("exchangeCurrency", {{"coinsSpent", 12.7}});
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].first, "currency_exchange");
    // The second event's second parameter is the currency by its analytics name: id 0 reads
    // "chips".
    EXPECT_EQ(analytics->events[1].second[1].second,
              device::AnalyticsParams::value_type::second_type("chips"));
    // The reply changes no balance by itself.
    EXPECT_EQ(me()->getCurrencyAmountById(0), 0);
}

TEST_F(ExchangeTest, ASecondExchangeWhileOneIsUnansweredIsDropped) {
    exchange(5, 0);
    exchange(5, 0);
    EXPECT_EQ(client.count("exchangeCurrency"), 1);
    // An error reply ends the exchange without any analytics event and lets the next one through,
    // so the count goes from 1 to 2.
    answer("exchangeCurrency", nlohmann::json{{"error", "x"}}, "error");
    EXPECT_TRUE(analytics->events.empty());
    exchange(5, 0);
    EXPECT_EQ(client.count("exchangeCurrency"), 2);
    advance(31'000);  // the time-out frees the next one
    exchange(5, 0);
    EXPECT_EQ(client.count("exchangeCurrency"), 3);
}

}  // namespace
}  // namespace qx::market::test
