/*
 * Drives the tourney services and commands from outside: a call or a server push goes in, and the
 * tests look at the requests sent, the model's new values and the recorded popups and
 * notifications. The table tests join a real game model to a tourney table model, so that start
 * time, blinds and table pushes are followed right into the model. The others use the fixture
 * alone for notifications, the finish popup, and the player and table lists. Most cases depend on
 * order, since listeners, replies and time-outs take effect one after another.
 */
#include <gtest/gtest.h>

#include "TourneyFixture.h"
#include "core/time/DelayedCall.h"
#include "tourney/service/AddKnockOutPlayerNotificationCommand.h"
#include "tourney/service/GetTourneyPlayersCommand.h"
#include "tourney/service/GetTourneyTablesModelCommand.h"
#include "tourney/service/TourneyHandFlow.h"

namespace qx::tourney::test {
namespace {

// An entered tourney table: a real game model over a real tourney table model.
class TableTest : public ::testing::Test {
protected:
    // Stands first so that it outlives the models and services below, which are built from its
    // injector and clock.
    TourneyFixture f;
    std::shared_ptr<table::test::FakeServices> services = std::make_shared<table::test::FakeServices>();
    std::shared_ptr<TourneyTableModel> tourney;
    std::shared_ptr<table::PokerGameModel> game;

    void SetUp() override {
        // These mappings have to be in place before the game model is instantiated below, as the
        // injector builds it from them.
        f.injector.map<table::ICardsFactory>().toValue(std::make_shared<table::CardsFactory>());
        f.injector.map<table::IPokerUserService>().toValue(std::make_shared<table::test::FakeUsers>());
        f.injector.map<table::IPlayerActionService>().toValue(std::make_shared<table::test::FakeActions>());
        // One object serves both interfaces, so hand flow and currency calls land in the same
        // fake.
        f.injector.map<table::IHandFlowServices>().toValue(services);
        f.injector.map<table::ICurrencyService>().toValue(services);
        f.injector.map<table::IPotsFactory>().toValue(std::make_shared<table::PotsFactory>());
        f.injector.map<IDelayedCall>().toValue(std::make_shared<DelayedCall>(f.runtime));
        f.injector.map<table::PokerGameModelWrapper>().toSingleton();
        tourney = f.table(TourneyFixture::record(17));
        game = f.injector.instantiate<table::PokerGameModel>();
        game->initGame(TourneyFixture::asTable(tourney), false);
    }
};

TEST_F(TableTest, AStartTheClockRefusesCountsFromFiveSecondsElapsed) {
    // Optional, so that a callback that never ran (empty) differs from one that ran with false.
    std::optional<bool> done;
    TourneyHandFlow(f.injector, services).getTimeStartTourney(game, [&](bool s) { done = s; });
    EXPECT_EQ(f.methods(), (std::vector<std::string>{"getTimeStartTourney"}));
    // 20 s ahead of the client's server clock.
    const auto ahead = TimeUtil::formatBasicDateTimeIntoISO8601(dateFromMilliseconds(f.now() + 20000));
    // The reply puts the start 20 s in the future, beyond the 999 ms the timer accepts. The flow
    // still ends with true and the start becomes now minus 5000 ms.
    f.answer(0, nlohmann::json{{"startDate", std::string(ahead)}});
    EXPECT_EQ(done, true);
    EXPECT_NEAR(tourney->startDateTime(), f.now() - 5000, 1);

    done.reset();
    TourneyHandFlow(f.injector, services).getTimeStartTourney(game, [&](bool s) { done = s; });
    // An explicit std::string, because a bare literal converts equally well to a string or to JSON
    // and the call would be ambiguous.
    f.answer(-1, std::string("{}"));
    EXPECT_EQ(done, true);  // nothing written
    EXPECT_NEAR(tourney->startDateTime(), f.now() - 5000, 1);

    done.reset();
    TourneyHandFlow(f.injector, services).getTimeStartTourney(game, [&](bool s) { done = s; });
    const auto sent = f.client.sent.size();
    // Nobody answers this time. Once just over 3 s have passed the flow reports false.
    f.runtime.advance(3010);
    EXPECT_EQ(done, false);
    EXPECT_EQ(f.client.sent.size(), sent);  // no second request after a time-out
}

TEST_F(TableTest, BlindsAreWrittenRetriedOnTimeOutAndEndAtOnceOnAConnectionError) {
    std::optional<bool> done;
    TourneyHandFlow(f.injector, services).getTourneyBlinds(game, [&](bool s) { done = s; });
    // The field name is smallBlinde, spelled exactly so. 40.7 is cut to 40, not rounded up to 41.
    f.answer(-1, nlohmann::json{{"smallBlinde", 40.7}});
    EXPECT_EQ(done, true);
    EXPECT_EQ(tourney->minBlind(), 40);

    done.reset();
    TourneyHandFlow(f.injector, services).getTourneyBlinds(game, [&](bool s) { done = s; });
    // A reply without the blind still counts as success and leaves the former 40 in place.
    f.answer(-1, nlohmann::json{{"other", 1}});
    EXPECT_EQ(done, true);
    EXPECT_EQ(tourney->minBlind(), 40);

    done.reset();
    // Taken before the call, so the three requests counted below are the first one and two
    // retries. After 15.1 s without an answer the flow gives up with false.
    const auto before = f.client.sent.size();
    TourneyHandFlow(f.injector, services).getTourneyBlinds(game, [&](bool s) { done = s; });
    f.runtime.advance(15100);
    EXPECT_EQ(f.client.sent.size(), before + 3);
    EXPECT_EQ(done, false);

    done.reset();
    // With no connection the callback has already run when the call returns; time is not advanced
    // here, so there is no retry to wait for.
    f.client.connected = false;
    TourneyHandFlow(f.injector, services).getTourneyBlinds(game, [&](bool s) { done = s; });
    EXPECT_EQ(done, false);
}

TEST_F(TableTest, TheTablePushesReachTheGameModelUntilItsGameGoes) {
    auto service = f.tourneyService();
    service->addSnGTourneyGameUpdateListeners(17, game);
    service->addSnGTourneyGameUpdateListeners(17, game);  // entered again: bound once
    int counts = 0;
    tourney->addEventListener("update_users_count", [&](events::Event&) { ++counts; });
    // This push is matched by its topic, while the ones under key 16 are matched by the tableId in
    // the body.
    f.pushGame(5, nlohmann::json{{"playersCount", 6}}, "GameTable_17");
    EXPECT_EQ(tourney->usersCount(), 6);
    EXPECT_EQ(counts, 1);
    // Another table's id: the status of table 17 must not move.
    f.pushGame(16, nlohmann::json{{"tableId", 99}, {"tourneyStatus", "TOURNEY_STARTED"}});
    EXPECT_EQ(tourney->status(), "REGISTRATION");
    f.pushGame(16, nlohmann::json{{"tableId", 17}, {"tourneyStatus", "TOURNEY_STARTED"}});
    EXPECT_EQ(tourney->status(), "TOURNEY_STARTED");
    std::vector<std::string> knockouts;
    // Mapped by the test itself, so that the knock-out push runs the command, which passes the
    // loser and the bonus to the notifications.
    f.commands.map("on_knockout_player").toCommand<AddKnockOutPlayerNotificationCommand>();
    f.pushUser(33, nlohmann::json{{"guidLoser", "loser-guid"}, {"knockoutBonus", 300}});
    EXPECT_EQ(f.notifications->knockouts, (std::vector<std::string>{"loser-guid 300"}));

    // Takes the same id and game as the binding. Afterwards the push with 2 players changes
    // nothing and the count stays 6.
    service->unSubscribeOnTourneyGameUpdate(17, game);
    f.pushGame(5, nlohmann::json{{"playersCount", 2}}, "GameTable_17");
    EXPECT_EQ(tourney->usersCount(), 6);
    ASSERT_FALSE(f.client.unsubscribed.empty());
}

TEST(TourneyGameNotifications, OneNotificationPerOtherTourneyAtATable) {
    TourneyFixture f;
    // Makes 11 the user's own tourney, which is why the later push for 11 adds no notification.
    f.registered(11);
    auto service = f.tourneyService();
    const auto push = [&f](int tableId) {
        f.pushGame(6, nlohmann::json{{"tableId", tableId},
                                     {"tableName", "T"},
                                     {"sngType", "CLASSIC"},
                                     {"prizes", "50,50"},
                                     {"gameType", "SIT_N_GO"}});
    };
    push(12);
    EXPECT_TRUE(f.notifications->onGame.empty());  // in the lobby: nobody listens
    service->addGameNotificationHandler();
    push(11);
    push(12);
    // The repeated push for 12 is dropped, so the list holds 12 once.
    push(12);
    EXPECT_EQ(f.notifications->onGame, (std::vector<int>{12}));
    // Stops further notifications but does not clear the old ones: 13 is not added and 12 stays.
    service->removeOnGameNotification();
    push(13);
    EXPECT_EQ(f.notifications->onGame, (std::vector<int>{12}));
}

TEST(TourneyFinish, TheUsersFinishOpensThePopupOnceUntilSubscribedAgain) {
    TourneyFixture f;
    auto service = f.tourneyService();
    service->addUserFinishTourneyListener();
    f.pushUser(28, nlohmann::json{{"tourneyPosition", 5}, {"tourneyPrize", 100}});
    EXPECT_EQ(f.popups->calls, (std::vector<std::string>{"finish 5"}));  // over the open popups
    // The first finish used up the listener; position 4 opens nothing until
    // addUserFinishTourneyListener is called again.
    f.pushUser(28, nlohmann::json{{"tourneyPosition", 4}, {"tourneyPrize", 100}});
    EXPECT_EQ(f.popups->calls.size(), 1u);

    // After a reconnect: the registration's handler first, then this one; both run.
    f.popups->calls.clear();
    f.service()->subscribeTourneyListeners();
    service->addUserFinishTourneyListener();
    f.pushUser(28, nlohmann::json{{"tourneyPosition", 2}, {"tourneyPrize", 100}});
    // On its own the second handler gave only "finish 5" above, so "closeAll" and the first
    // "finish 2" belong to the registration's handler, and the last entry to the other.
    EXPECT_EQ(f.popups->calls, (std::vector<std::string>{"closeAll", "finish 2", "finish 2"}));
}

TEST(TourneyLists, PlayersAndTablesFillTheModelAfterRetries) {
    TourneyFixture f;
    auto r = TourneyFixture::record(21);
    // 18 places at 9 per table make two tables, matching the two records sent at the end.
    r.placesCount = 18;
    r.tourneyTablePlaces = 9;
    auto model = f.table(r);
    bool done = false;
    f.direct.map<GetTourneyPlayersCommand>()
        .withPayload<TourneyTableModel>(model)
        .withCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; })
        .execute();
    // A reply without players is not taken as an empty list: the command asks again, and the next
    // answer(-1) goes to that new request.
    f.answer(-1, nlohmann::json{{"other", 1}});
    // The extra pair of braces makes players an array with one object in it.
    f.answer(-1, nlohmann::json{{"players", {{{"guid", "a"}, {"nickName", "Ann"}, {"tourneyPlace", 0}}}}});
    EXPECT_TRUE(done);
    ASSERT_EQ(model->players().size(), 1u);
    EXPECT_EQ(model->players()[0]->nickName(), "Ann");
    EXPECT_EQ(f.methods(), (std::vector<std::string>{"getTourneyPlayers", "getTourneyPlayers"}));

    done = false;
    f.direct.map<GetTourneyTablesModelCommand>()
        .withPayload<TourneyTableModel>(model)
        .withCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; })
        .execute();
    auto t1 = TourneyFixture::record(22);
    auto t2 = TourneyFixture::record(23);
    // Both child tables name tourney 21 as their main table.
    t1.mainTable = t2.mainTable = 21;
    f.answer(-1, nlohmann::json{{"tables", {server::records::toJson(t1), server::records::toJson(t2)}}});
    EXPECT_TRUE(done);
    EXPECT_TRUE(model->tablesDataAreInit());
    EXPECT_EQ(model->tables()[1]->id(), 23);
}

}  // namespace
}  // namespace qx::tourney::test
