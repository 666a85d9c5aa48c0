/*
 * Tests the daily bonus from its configuration request to the collection of a prize, with the
 * server's replies, errors and time-outs played by the test. BonusTest runs the init command,
 * which makes a model and asks for its configuration, and then answers that request. CollectTest
 * starts from a configured model and records the events that a collection raises. Server time is
 * set by hand, so availability can be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "core/time/TimeUtil.h"
#include "platform/inject/CommandKeeper.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/service/bonus/BonusCommands.h"
#include "rewards/service/bonus/BonusService.h"

namespace qx::rewards::test {
namespace {

using nlohmann::json;

const char* kLast = "2026-12-28T10:00:00Z";

// Returned as a double so that it can be compared directly with the model's times and added to
// offsets in milliseconds.
double msOf(const char* iso) {
    return static_cast<double>(toMilliseconds(TimeUtil::parseDateFromISO8601(iso)));
}

json money(int currency, double amount) {
    return {{"type", "MONEY"}, {"money", {{"currencyId", currency}, {"amount", amount}}}};
}

// Days 1 to 6 pay 100 times the day, and day 7 is a wheel spin. The period is in minutes, so 1440
// is one day. A null last date leaves the field out altogether, as a null pointer cannot be made
// into a JSON string.
json dailyConfig(double periodMinutes = 1440, const char* last = kLast) {
    json list = json::array();
    for (int day = 1; day <= 7; ++day) {
        list.push_back(day == 7 ? json{{"type", "WHEEL_SPIN"}, {"wheelType", "FREE"}}
                                : money(0, 100.0 * day));
    }
    json config = {{"bonusConfig", {{"timePeriod", periodMinutes}, {"bonusList", list}}}};
    if (last != nullptr) {
        config["lastTimeCollected"] = last;
    }
    return config;
}

class BonusTest : public RewardsFixture {
public:
    std::shared_ptr<BonusService> service = injector.getInstance<BonusService>();

    // Two days after the last collection, so the default period of one day has already passed when
    // a test begins.
    BonusTest() { clock->setServerUTCDateTime(msOf(kLast) + 2 * 86400000.0); }

    // Runs the user-data step's bonus part.
    std::shared_ptr<DailyBonusModel> initBonuses() {
        // The request is sent but not answered here, so a test can look at the model before it is
        // configured or choose the reply itself.
        direct.map<InitBonusesCommand>().execute();
        return service->dailyBonus();
    }
    std::shared_ptr<DailyBonusModel> configured(const json& config = dailyConfig()) {
        auto model = initBonuses();
        answerLast("getBonusConfig", config);
        return model;
    }
    void setVisits(double visits) {
        UserProfileContract profile;
        profile.globalUserId = "me";
        profile.visitsInARowCounter = visits;
        profile.reputation = 0;
        // The model reads the visit counter from the current user's profile, so a new profile
        // changes the day without a new configuration.
        me()->setProfileModel(&profile);
    }
};

TEST_F(BonusTest, TheDayFollowsTheVisitCounterRoundTheSevenDayCycle) {
    auto model = configured();
    // The day is the counter less one, wrapped to 0 to 6, plus one. So 8 gives 7, wrapped to 0,
    // day 1. The wrap has to hold below zero too: 0 becomes 6, day 7, and -1 becomes 5, day 6.
    const std::vector<std::pair<double, int>> rows = {{1, 1}, {2, 2}, {3, 3},  {4, 4}, {5, 5}, {6, 6},
                                                      {7, 7}, {8, 1}, {14, 7}, {0, 7}, {-1, 6}};
    for (const auto& [visits, day] : rows) {
        setVisits(visits);
        EXPECT_EQ(model->currentDay(), day) << "visits " << visits;
    }
    setVisits(7);
    EXPECT_TRUE(model->isCurrentWheelSpinBonus());
    setVisits(3);
    const auto* prize = dynamic_cast<const MoneyBonus*>(model->getCurrentBonus().get());
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(prize->currency());
    // Day 3 of the default list is worth 100 times 3.
    EXPECT_EQ(prize->currency()->amount, 300);
}

TEST_F(BonusTest, TheBonusIsAvailableExactlyWhenThePeriodHasPassedOnTheServerClock) {
    auto model = initBonuses();
    EXPECT_FALSE(model->isBonusAvailable());  // not configured yet
    // Before the configuration arrives the wait is not a number, which keeps it apart from a wait
    // of 0, meaning ready.
    EXPECT_TRUE(std::isnan(model->millisecondsBeforeNextCollect()));
    answerLast("getBonusConfig", dailyConfig(60));
    // 60 minutes are 3,600,000 ms. The limit itself counts as passed, and one millisecond earlier
    // leaves a wait of 1.
    clock->setServerUTCDateTime(msOf(kLast) + 3600000.0);
    EXPECT_EQ(model->millisecondsBeforeNextCollect(), 0);
    EXPECT_TRUE(model->isBonusAvailable());
    clock->setServerUTCDateTime(msOf(kLast) + 3600000.0 - 1);
    EXPECT_FALSE(model->isBonusAvailable());
    EXPECT_EQ(model->millisecondsBeforeNextCollect(), 1);
}

TEST_F(BonusTest, AConfigurationWithoutADateLeavesTheBonusUnavailable) {
    // A period of 0 would be over at once, so the missing date is what holds the bonus back. The
    // prize list is still accepted.
    auto model = configured(dailyConfig(0, nullptr));
    EXPECT_EQ(model->bonusList().size(), 7u);
    EXPECT_FALSE(model->isBonusAvailable());
}

TEST_F(BonusTest, PrizeRecordsBecomeValuesThatKeepTheirPositions) {
    // An unknown type leaves a null in its place, because the day is used as a position in the
    // list and dropping the record would shift later prizes. An unknown currency keeps the prize
    // but gives it a null currency, so callers must check both.
    json list =
        json::array({{{"type", "VIP"}, {"days", 3}}, {{"type", "SOMETHING"}}, money(3, 5), money(9, 5)});
    auto model =
        configured({{"bonusConfig", {{"timePeriod", 0}, {"bonusList", list}}}, {"lastTimeCollected", kLast}});
    ASSERT_EQ(model->bonusList().size(), 4u);
    ASSERT_NE(dynamic_cast<const VIPBonus*>(model->bonusList()[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<const VIPBonus*>(model->bonusList()[0].get())->days(), 3);
    EXPECT_EQ(model->bonusList()[1], nullptr);
    EXPECT_EQ(dynamic_cast<const MoneyBonus*>(model->bonusList()[2].get())->currency()->id, 3);
    EXPECT_EQ(dynamic_cast<const MoneyBonus*>(model->bonusList()[3].get())->currency(), nullptr);
    // Day 5 lies outside a list of four: no prize, and no throw that would stop the popups.
    setVisits(5);
    EXPECT_EQ(model->getCurrentBonus(), nullptr);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "getCurrentBonus error: list length: 4"));
}

TEST_F(BonusTest, TheConfigurationLoadRetriesUpToThreeAttempts) {
    struct Case {
        const char* name;
        std::vector<std::string> answers;  // "bad", "timeout", "error", "ok"
        bool configured;
        std::size_t requests;
    };
    const std::vector<Case> cases = {
        {"no bonusList thrice", {"bad", "bad", "bad"}, false, 3},
        {"two time-outs then valid", {"timeout", "timeout", "ok"}, true, 3},
        {"error then valid", {"error", "ok"}, true, 2},
    };
    for (const auto& c : cases) {
        // The client's records are cleared for each case, otherwise the counts would include
        // requests of the case before.
        client.sent.clear();
        client.methods.clear();
        client.bodies.clear();
        auto model = initBonuses();
        for (const auto& a : c.answers) {
            if (a == "bad") {
                // A reply without bonusList is a failed attempt, just like an error or a time-out.
                // After the third failure no further request goes out and the list stays empty.
                answerLast("getBonusConfig", {{"bonusConfig", {{"timePeriod", 1}}}});
            } else if (a == "timeout") {
                timeOut(5);
            } else if (a == "error") {
                errorLast("getBonusConfig");
            } else {
                answerLast("getBonusConfig", dailyConfig());
            }
        }
        EXPECT_EQ(countOf("getBonusConfig"), c.requests) << c.name;
        EXPECT_EQ(model->bonusList().size(), c.configured ? 7u : 0u) << c.name;
        EXPECT_EQ(bodiesOf("getBonusConfig").front(), json({{"bonusName", "DAILY"}})) << c.name;
    }
}

TEST_F(BonusTest, ASecondInitMakesANewDailyModelAndDestroysTheOld) {
    auto first = configured();
    auto second = initBonuses();
    EXPECT_NE(first, second);
    // The test still holds the old model, so the object exists, but the service has emptied it.
    EXPECT_EQ(first->name(), "");
    EXPECT_TRUE(first->bonusList().empty());
    EXPECT_EQ(service->getBonusByType("DAILY"), second);
    // A known type without a model gives null, while an unknown type throws, so hasBonusByType
    // should be asked first when the type is in doubt.
    EXPECT_EQ(service->getBonusByType("PAUPER"), nullptr);
    EXPECT_FALSE(service->hasBonusByType("WEEKLY"));
    try {
        service->getBonusByType("WEEKLY");
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid bonus type: WEEKLY");
    }
}

class CollectTest : public BonusTest {
public:
    std::vector<std::string> seen;
    std::shared_ptr<DailyBonusModel> model;

    CollectTest() {
        // This already sends one getBonusConfig, which later counts in the derived tests include.
        model = configured();
        for (const char* type : {BonusEvent::ON_BONUS_COLLECTED, BonusEvent::ON_BONUS_COLLECT_ERROR}) {
            model->addEventListener(type, [this](events::Event& e) { seen.push_back(e.type()); });
        }
        // Listening on the bus as well shows where the event goes: the word bus would turn up in
        // seen if the model's event were also sent there.
        bus->addEventListener(BonusEvent::ON_BONUS_COLLECTED,
                              [this](events::Event&) { seen.push_back("bus"); });
    }
};

TEST_F(CollectTest, ACollectionIsAskedOnceAndMovesTheLastCollectionOnTheModelOnly) {
    model->collectBonus();
    // Ignored while the first request is unanswered, so a double tap sends one request.
    model->collectBonus();  // one collection in flight
    ASSERT_EQ(countOf("collectBonus"), 1u);
    EXPECT_EQ(bodiesOf("collectBonus").front(), json({{"bonusName", "DAILY"}}));
    answerLast("collectBonus", {{"lastTimeCollected", "2026-12-30T09:00:00Z"}, {"bonus", money(0, 300)}});
    EXPECT_EQ(*model->lastTimeCollected(), msOf("2026-12-30T09:00:00Z"));
    EXPECT_EQ(seen, std::vector<std::string>{"on_bonus_collected"});
    EXPECT_FALSE(model->isCollecting());
}

TEST_F(CollectTest, FailuresAreRetriedAsTheirKindAllowsAndReportedToTheModel) {
    struct Case {
        const char* name;
        std::function<void(CollectTest&)> fail;
        std::size_t collects;
    };
    // An error status is sent again up to three attempts in all, a lost connection is not. Either
    // way the model reports one error, after the last attempt.
    const std::vector<Case> cases = {
        {"error status", [](CollectTest& t) { t.errorLast("collectBonus"); }, 3},
        // Last: the provider stays disconnected.
        {"connection error", [](CollectTest& t) { t.pokerUser->disconnect(); }, 1},
    };
    for (const auto& c : cases) {
        client.sent.clear();
        client.methods.clear();
        client.bodies.clear();
        seen.clear();
        model->collectBonus();
        // The bound stops the loop if a collection never ends, and the flag check avoids failing a
        // request that is no longer open.
        for (int i = 0; i < 3 && model->isCollecting(); ++i) {
            c.fail(*this);
        }
        EXPECT_EQ(countOf("collectBonus"), c.collects) << c.name;
        EXPECT_EQ(seen, std::vector<std::string>{"on_bonus_collect_error"}) << c.name;
        EXPECT_FALSE(model->isCollecting()) << c.name;
    }
}

TEST_F(CollectTest, AfterATimeOutANewerLastCollectionCountsAsTheCollection) {
    model->collectBonus();
    // A time-out does not tell whether the server paid out, so the configuration is asked for
    // before anything is sent again. A date later than the known one proves the collection and
    // prevents a second request.
    timeOut(10);
    ASSERT_EQ(countOf("getBonusConfig"), 2u);  // the load, then the check
    answerLast("getBonusConfig", dailyConfig(1440, "2026-12-30T09:00:00Z"));
    EXPECT_EQ(countOf("collectBonus"), 1u);
    EXPECT_EQ(seen, std::vector<std::string>{"on_bonus_collected"});
    EXPECT_EQ(*model->lastTimeCollected(), msOf("2026-12-30T09:00:00Z"));
}

TEST_F(CollectTest, AfterAnEmptyReplyAnUnchangedLastCollectionSendsAgain) {
    model->collectBonus();
    // An empty reply is as unclear as a time-out and leads to the same check. Here the date has
    // not moved, so nothing was collected and a second request is due.
    answerLast("collectBonus", json::object());
    answerLast("getBonusConfig", dailyConfig());
    EXPECT_EQ(countOf("collectBonus"), 2u);
    answerLast("collectBonus", {{"lastTimeCollected", "2026-12-30T09:00:00Z"}});
    EXPECT_EQ(seen, std::vector<std::string>{"on_bonus_collected"});
}

TEST_F(CollectTest, ADatelessReplyTakesServerNow) {
    model->collectBonus();
    answerLast("collectBonus", {{"bonus", money(0, 300)}});
    // A reply with a prize but no date counts as a collection. Taking server time as its date
    // starts the one-day period again, so the bonus is unavailable straight away.
    EXPECT_EQ(*model->lastTimeCollected(), clock->getServerDateTime());
    EXPECT_FALSE(model->isBonusAvailable());
}

}  // namespace
}  // namespace qx::rewards::test
