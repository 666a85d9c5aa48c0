/*
 * Exercises the VIP service over a fake client, a runtime whose time the tests move by hand, and a
 * server clock. Server answers and user pushes are fed in one by one, and the tests read what they
 * leave behind: offers, notices, prompts, log entries and analytics events. Configuration is
 * loaded by running its command directly, while a purchase goes through a bus event mapped to a
 * command. A request stays open until it is answered or enough time has passed, so the order of
 * answers, advances and expectations is part of each test.
 */
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "base/StartupErrors.h"
#include "core/time/TimeUtil.h"
#include "market/service/MarketServiceCommands.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "users/UserEvent.h"

namespace qx::market::test {
namespace {

class VIPServiceTest : public MarketFixture, public ::testing::Test {
protected:
    std::shared_ptr<CurrencyService> currencies = makeCurrencies();
    // The runtime belongs to the fixture. The empty deleter lets the service hold it as a shared
    // pointer without ever destroying it.
    std::shared_ptr<VIPService> vip = std::make_shared<VIPService>(VIPService::Services{
        std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}), pokerUser, me(), currencies, prompts,
        texts, notices, [this] { return clock->getServerDateTime(); }, log});
    // Declared before the two command maps because both are constructed from it, and members are
    // initialised in the order they are declared.
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};

    // The service goes into the injector before any command runs, so that the commands work on
    // this very instance and the tests can read their effect through vip.
    VIPServiceTest() {
        injector.map<VIPService>().toValue(vip);
        injector.map<device::IAnalyticsTracker>().toValue(analytics);
        commands.map(UserEvent::BECOME_VIP).toCommand<BecomeVIPCommand>();
    }

    // The two offers differ on purpose: the first names one price only, the second adds another in
    // currency 6. The prices the model keeps for each are checked below.
    static nlohmann::json offers() {
        return {{"privileges", {{"dailyBonusAmount", 5000}, {"availableProfileCountInVIPStatus", 3}}},
                {"offers",
                 {{{"offerId", 1}, {"days", 30}, {"currencyId", 3}, {"price", 100}},
                  {{"offerId", 2},
                   {"days", 7},
                   {"currencyId", 3},
                   {"price", 30},
                   {"anotherCurrencyId", 6},
                   {"anotherPrice", 5}}}}};
    }
    // The start-up's step: guarded by whether the configuration is loaded.
    void runConfig() { direct.map<GetVIPConfigCommand>().withGuards<VIPConfigReadyGuard>().execute(); }
    // Pushes carry the end date as text, so the tests compute it in milliseconds from the server
    // clock and convert it here.
    std::string iso(double ms) { return TimeUtil::formatBasicDateTimeIntoISO8601(dateFromMilliseconds(ms)); }
};

TEST_F(VIPServiceTest, OffersKeepTheirDescribedPrices) {
    // The outcome is copied out of the callback, so the assertions can stand in the test body
    // after the answer.
    inject::CommandOutcome outcome;
    direct.map<GetVIPConfigCommand>()
        .withCompleteCallback([&](const inject::CommandOutcome& o) { outcome = o; })
        .execute();
    answer("getVIPOffersList", offers());
    ASSERT_TRUE(outcome.success);
    ASSERT_EQ(vip->vipOffers().size(), 2u);
    const VIPOfferModel& month = vip->vipOffers()[0];
    ASSERT_EQ(month.prices().size(), 2u);  // coins, then chips without an amount
    EXPECT_EQ(month.getPriceByCurrencyId(3)->amount, 100);
    EXPECT_EQ(month.prices()[1].id, 0);
    // NaN compares unequal to itself, so a missing amount has to be tested with isnan and not with
    // an equality.
    EXPECT_TRUE(std::isnan(month.prices()[1].amount));
    EXPECT_EQ(vip->vipOffers()[1].prices().size(), 1u);  // respects are no price
    EXPECT_EQ(vip->privileges()->dailyBonusAmount, 5000u);
    EXPECT_TRUE(vip->configReady());
}

// The first run uses up its attempts on two unusable answers and one silence, the second meets a
// closed connection, and the third succeeds and makes a fourth run needless.
TEST_F(VIPServiceTest, ConfigurationTriesThreeTimesAConnectionErrorOnceAndLoadsOncePerRun) {
    bool failed = false;
    direct.map<GetVIPConfigCommand>()
        .withCompleteCallback([&](const inject::CommandOutcome& o) {
            failed = !o.success;
            try {
                // Rethrowing needs a non-null exception pointer, so this callback only suits a run
                // that ends in failure. An error of another type would escape the catch.
                std::rethrow_exception(o.error);
            } catch (const ServerError& e) {
                EXPECT_EQ(e.errorID(), ServerError::GET_CONFIG);
            }
        })
        .execute();
    // An answer without privileges counts as a failed attempt. Two of them use up attempts one and
    // two, and the command is still not finished.
    answer("getVIPOffersList", {{"offers", nlohmann::json::array()}});
    answer("getVIPOffersList", {{"offers", nlohmann::json::array()}});
    EXPECT_FALSE(failed);
    advance(6000);  // the third attempt times out
    EXPECT_TRUE(failed);
    EXPECT_EQ(client.count("getVIPOffersList"), 3);

    client.connected = false;
    failed = false;
    direct.map<GetVIPConfigCommand>()
        .withCompleteCallback([&](const inject::CommandOutcome& o) { failed = !o.success; })
        .execute();
    advance(1);
    EXPECT_TRUE(failed);  // at once: a closed connection fails every attempt the same way
    // The log holds the entries of both failed runs, and exactly one entry among them may name the
    // configuration error.
    int errors = 0;
    for (const auto& entry : log->entries()) {
        errors += entry.message.find("get config error") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
    // Still the three requests of the first run: with the connection closed nothing reached the
    // client.
    EXPECT_EQ(client.count("getVIPOffersList"), 3);

    client.connected = true;
    runConfig();
    answer("getVIPOffersList", offers());
    runConfig();  // the guard skips it
    // Three earlier requests plus the one just answered make four; a fifth would mean that the
    // guard let a loaded configuration be fetched again.
    EXPECT_EQ(client.count("getVIPOffersList"), 4);
}

TEST_F(VIPServiceTest, APushCountsTheDaysOnTheServerClock) {
    vip->subscribeOnVIPModelUpdate();
    const double now = clock->getServerDateTime();
    const double hour = 3'600'000;
    // An end date to push and whether that push should leave a notice.
    struct Row {
        double newEnd;
        bool added;
    };
    // Not VIP: 12 hours round up to a day, 11 hours to none.
    const std::vector<Row> rows = {{now + 11 * hour, false}, {now + 12 * hour, true}};
    for (const Row& row : rows) {
        // Both resets are needed per row: a push can leave the user VIP, and then the days would
        // be counted from the old end date instead of from now.
        me()->setIsVIP(false);
        notices->added.clear();
        pushPokerUser(18, {{"vipModel", {{"endDate", iso(row.newEnd)}}}});
        EXPECT_EQ(!notices->added.empty(), row.added) << row.newEnd - now;
    }
    // Without VIP the span starts now: 30 days and 2 hours are 30.08 days, which rounds to 30.
    // With VIP it starts at the old end, so 37 - 30 gives 7.
    EXPECT_EQ(VIPService::daysAdded(now + 30 * 24 * hour + 2 * hour, false, 0, now), 30);
    EXPECT_EQ(VIPService::daysAdded(now + 37 * 24 * hour, true, now + 30 * 24 * hour, now), 7);

    // The same end date again: no toast, no notification, the model still updated.
    me()->setIsVIP(true);
    notices->added.clear();
    prompts->shown.clear();
    pushPokerUser(18, {{"vipModel", {{"endDate", me()->vipEndDate()}, {"rotateCount", 4}}}});
    EXPECT_TRUE(notices->added.empty());
    EXPECT_TRUE(prompts->shown.empty());
    // An object without vipModel is reported in the log as a broken contract.
    pushPokerUser(18, nlohmann::json::object());
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "invalid vip update contract"));
}

TEST_F(VIPServiceTest, ADoubleTapSendsOneRequestUntilAnAnswerOrThirtySeconds) {
    vip->subscribeOnVIPModelUpdate();
    me()->becomeVIP(7, 3);
    // Dropped while the first request is open: neither a second request nor a second analytics
    // event appears.
    me()->becomeVIP(7, 3);
    EXPECT_EQ(client.count("becomeVIP"), 1);
    EXPECT_EQ(client.bodies.back(), (nlohmann::json{{"offerId", 7}, {"currencyId", 3}}));
    EXPECT_EQ(analytics->events.size(), 1u);
    // The push with a new end date serves as the answer and opens the way for the next purchase.
    pushPokerUser(18, {{"vipModel", {{"endDate", iso(clock->getServerDateTime() + 86'400'000.0 * 7)}}}});
    me()->becomeVIP(7, 3);
    EXPECT_EQ(client.count("becomeVIP"), 2);
    // No push answers the second request, so here it is the thirty seconds that lift the block.
    advance(30'000);
    me()->becomeVIP(8, 3);
    EXPECT_EQ(client.count("becomeVIP"), 3);
    ASSERT_EQ(analytics->events.size(), 3u);
    EXPECT_EQ(analytics->events[2].first, "buy_vip");
    // The expected value is built as the type that the parameters themselves store, made from a
    // 64-bit integer, to be compared like with like.
    EXPECT_EQ(analytics->events[2].second[0].second,
              device::AnalyticsParams::value_type::second_type(std::int64_t{8}));
}

TEST_F(VIPServiceTest, TheDailyBonusPushAddsItsNotification) {
    vip->subscribeOnNotificationVIPBonus();
    // The end date is deliberately no date: the bonus notification has to appear without reading
    // it.
    pushPokerUser(23, {{"vipModel", {{"endDate", "x"}}}});
    EXPECT_EQ(notices->added, (std::vector<std::string>{"vipBonus"}));
}

}  // namespace
}  // namespace qx::market::test
