/*
 * Drives a table model through its tourney receivers and its clock, and checks the errors,
 * reports, events and service calls that result. The fixture's table is a regular one until its
 * tourney flag is set, so a test sets that flag before it uses tourney behaviour. Events are
 * gathered into vectors, which checks their order and number as well as their content. Time moves
 * only when a test advances the fixture's runtime, so tick times are exact.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "core/errors/Error.h"

namespace qx::table::test {
namespace {

// Turns a throw into comparable text, and a call that returns normally into "no error". Only Error
// is caught here; another exception type leaves the helper and fails the test.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

TEST(TourneyReceivers, ARegularTableRefusesTheTourneyRecords) {
    TableFixture t;
    PokerGameModel& m = *t.model;
    EXPECT_EQ(errorOf([&] { m.onChangeTourneyPlayersCount({6}); }), "This is no tourney");
    EXPECT_EQ(errorOf([&] { m.onPlayerFinishedTourney({}); }), "This is no tourney");
    EXPECT_EQ(errorOf([&] { m.onTourneyStatusHandler({77, "TOURNEY_STARTED"}); }), "This is no tourney");
    EXPECT_EQ(errorOf([&] { (void)m.tourneyStatus(); }), "table model is not a Tourney type");
    EXPECT_EQ(errorOf([&] { m.setMinBlind(100); }), "table model is not a Tourney type");
    EXPECT_EQ(errorOf([&] { (void)m.tourneyStartDateTime(); }), "table model is not a Tourney type");
    // A knock-out is logged at any table.
    m.onKnockoutUser({"winner", "loser-guid", 250, "loser"});
    // An assertion that stops the test, because the next line indexes the first report.
    ASSERT_EQ(m.reports().size(), 1u);
    EXPECT_EQ(m.reports()[0]->nickName(), "winner");
}

TEST(TourneyReceivers, ATourneyTableAppliesThemAndRelaysTheTableEvents) {
    TableFixture t;
    t.table->tourney = true;
    t.players(R"({"players": [{"guid": "a", "index": 1, "status": 4}]})");
    std::vector<std::string> relayed;
    for (const char* type : {"update_users_count", "update_status"}) {
        t.model->addEventListener(type, [&relayed](events::Event& e) {
            relayed.push_back(e.type() + (e.cancelable() ? " cancelable" : ""));
        });
    }
    t.model->onChangeTourneyPlayersCount({6});
    // The repeated count of 6 must raise no second event: the list compared below holds a single
    // "update_users_count".
    t.model->onChangeTourneyPlayersCount({6});
    EXPECT_EQ(t.model->usersCount(), 6);

    t.model->onTourneyStatusHandler({78, "TOURNEY_STARTED"});  // another table's status
    EXPECT_EQ(t.model->tourneyStatus(), "REGISTRATION");
    t.model->onTourneyStatusHandler({77, "TOURNEY_STARTED"});
    EXPECT_EQ(t.model->tourneyStatus(), "TOURNEY_STARTED");
    EXPECT_EQ(relayed,
              (std::vector<std::string>{"update_users_count cancelable", "update_status cancelable"}));

    t.model->onPlayerFinishedTourney({"a", "SIT_N_GO", 2, 500});
    // No player of this guid was seated, so the record adds no report and the size below stays 1.
    t.model->onPlayerFinishedTourney({"nobody", "SIT_N_GO", 1, 900});
    ASSERT_EQ(t.model->reports().size(), 1u);
    const auto* finished = dynamic_cast<const TourneyReportModel*>(t.model->reports()[0].get());
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->nickName(), "nick_a");
    EXPECT_EQ(finished->place(), 2);
    EXPECT_EQ(finished->rewardAmount(), 500);

    const KnockoutUserContract* knocked = nullptr;
    // The pointer is set during the dispatch and afterwards only compared with null; the record is
    // not read once the event is over.
    t.bus->addEventListener("on_knockout_player",
                            [&knocked](events::Event& e) { knocked = dataOf<KnockoutUserContract>(e); });
    t.model->onKnockoutUserByUs({"me", "x", 100, "victim"});
    ASSERT_NE(knocked, nullptr);
}

TEST(TourneyReceivers, TheHandStartMarksTheTourneyStartedAndFetchesOnlyWhatIsUnknown) {
    // Answers each fetch at once, inside the call, and logs its name. The start time is stored in
    // the model before done runs, so it is already known when the caller continues.
    struct Fetching final : IHandFlowServices {
        std::vector<std::string> calls;
        void reBuy(const std::shared_ptr<PokerGameModel>&) override {}
        void getUserStatistics() override {}
        void getTourneyBlinds(const std::shared_ptr<PokerGameModel>&, Done done) override {
            calls.push_back("blinds");
            done(true);
        }
        void getTimeStartTourney(const std::shared_ptr<PokerGameModel>& m, Done done) override {
            calls.push_back("start");
            m->setTourneyStartDateTime(1000);
            done(true);
        }
        void prepareVideoService(const std::shared_ptr<PokerGameModel>&) override {}
        void checkConnectionStatusOnVideoGame(const std::shared_ptr<PokerGameModel>&) override {}
        void startDeactivateWatch(double) override {}
    };
    TableFixture t;
    auto services = std::make_shared<Fetching>();
    t.injector.remap<IHandFlowServices>().toValue(services);
    t.table->tourney = true;
    // Two hands with different ids separate what is fetched per hand from what is fetched once.
    // The blinds are asked for in both, the start time only in the first, which gives "blinds",
    // "start", "blinds".
    for (int hand = 1; hand <= 2; ++hand) {
        t.push(R"({"game": {"id": )" + std::to_string(hand) +
               R"(, "currentRound": "PRE_FLOP", "roundStart": true, "activeIndex": -1}})");
        t.runtime.advance(100);
    }
    EXPECT_EQ(t.model->tourneyStatus(), "TOURNEY_STARTED");
    EXPECT_EQ(services->calls, (std::vector<std::string>{"blinds", "start", "blinds"}));
}

// The tourney clock follows the model's listeners of "tourney_time_limit_tick".
TEST(TourneyClock, TicksGoToTheListenersWhileThereAreAny) {
    TableFixture t;
    t.table->tourney = true;
    t.runtime.advance(5000);
    t.table->start = 2000;  // started 3 s ago
    std::vector<std::string> ticks;
    // Builds a listener that logs its name, the clock and the tourney time. At clock 5000 with a
    // start of 2000 the entry is "first@5000=3000".
    const auto listener = [&ticks, &t](const char* who) {
        return [&ticks, &t, who](events::Event&) {
            ticks.push_back(std::string(who) + "@" + std::to_string(t.runtime.millisecondsSinceStart()) +
                            "=" + std::to_string(static_cast<int>(t.model->tourneyTime())));
        };
    };
    const auto first = t.model->addEventListener("tourney_time_limit_tick", listener("first"));
    EXPECT_EQ(ticks, (std::vector<std::string>{"first@5000=3000"}));  // before addEventListener returned
    t.runtime.advance(1000);
    const auto second = t.model->addEventListener("tourney_time_limit_tick", listener("second"));
    // The first listener appears twice at 6000: once for the regular tick of the advance, and once
    // because adding the second listener sends a tick at once to both.
    EXPECT_EQ(ticks, (std::vector<std::string>{"first@5000=3000", "first@6000=4000", "first@6000=4000",
                                               "second@6000=4000"}));
    ticks.clear();
    t.model->removeEventListener("tourney_time_limit_tick", first);
    t.runtime.advance(1000);
    EXPECT_EQ(ticks, (std::vector<std::string>{"second@7000=5000"}));
    ticks.clear();
    t.model->removeEventListener("tourney_time_limit_tick", second);
    // With the last listener gone the model must also give up its place in the table's ticks, not
    // merely send to nobody.
    EXPECT_TRUE(t.table->ticks.empty());
    t.runtime.advance(3000);
    EXPECT_TRUE(ticks.empty());
}

TEST(TourneyClock, RegularTablesAndDestroyedModelsDoNotTick) {
    TableFixture regular;
    // A known start time rules out the other reason for silence: here the clock stays still
    // because the table is no tourney.
    regular.table->start = 0;
    int ticks = 0;
    regular.model->addEventListener("tourney_time_limit_tick", [&ticks](events::Event&) { ++ticks; });
    regular.runtime.advance(3000);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(regular.table->ticks.empty());

    TableFixture tourney;
    tourney.table->tourney = true;
    tourney.model->addEventListener("tourney_time_limit_tick", [&ticks](events::Event&) { ++ticks; });
    EXPECT_EQ(ticks, 0);  // the start time is not known yet
    // The listener added earlier need not be added again; the first tick after the start time is
    // known reaches it.
    tourney.table->start = 500;
    tourney.runtime.advance(1000);
    EXPECT_EQ(ticks, 1);
    // Destroying the model ends the ticking although its listener was not removed.
    tourney.model->destroy();
    EXPECT_TRUE(tourney.table->ticks.empty());
    tourney.runtime.advance(3000);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace qx::table::test
