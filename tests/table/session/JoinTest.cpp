/*
 * Follows CreateGameCommand from its payload to its outcome, including the clean-up when a step
 * fails. A test starts the join, then feeds it what it waits for in order: the topic subscription,
 * the snapshots and, if the player sits at the table, the player's own record. Service calls are
 * recorded as text in n->calls, own-record requests in n->playerRequests and server requests in
 * client.sent. Further tests run the reserved-seat command and the guards on their own.
 */
#include <gtest/gtest.h>

#include "base/ApplicationEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/GameStartCommand.h"
#include "table/session/SessionFixture.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/join/RestoreReservedPlaceCommand.h"
#include "table/session/join/SessionGuards.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

class JoinTest : public ::testing::Test, public SessionFixture {
protected:
    // Stays empty until the complete callback runs, which keeps a join that is still waiting apart
    // from one that failed.
    std::optional<bool> outcome;
    std::vector<int> restoredSeats;

    JoinTest() {
        bus->addEventListener(GameEvent::ON_RESTORE_RESERVED_PLACE, [this](events::Event& e) {
            restoredSeats.push_back(dataOf<TakePlaceData>(e)->placeIndex);
        });
    }
    // Returns while the join still waits for answers; the outcome is filled in later by whichever
    // answer ends it.
    void join(const std::shared_ptr<PokerGameModel>& model) {
        direct.map<CreateGameCommand>()
            .withPayload<PokerGameModel>(model)
            .withCompleteCallback([this](const inject::CommandOutcome& o) { outcome = o.success; })
            .execute();
    }
    // Keeps the game calls in the order they were made and leaves out chat, tourney and other
    // calls. rfind(text, 0) == 0 looks at position 0 alone, so it is a "starts with" test.
    std::vector<std::string> gameCalls() const {
        std::vector<std::string> out;
        for (const auto& c : n->calls) {
            if (c.rfind("games.", 0) == 0 || c.rfind("validateFreePlayer", 0) == 0 ||
                c.rfind("getPlayerByGuid", 0) == 0) {
                out.push_back(c);
            }
        }
        return out;
    }
};

// The snapshot has no "me", so no own record is requested and the join ends with the snapshots.
TEST_F(JoinTest, AWatcherJoinsInThirteenStepsWithHandlersAfterTheNextRequest) {
    auto model = newModel(table(7, 5));
    std::vector<std::string> created;
    bus->addEventListener(ApplicationEvent::CREATE_GAME,
                          [&](events::Event&) { created.push_back("create_game"); });
    join(model);
    // The event is out before any reply has been given.
    EXPECT_EQ(created.size(), 1u);
    answerSnapshots(json::array({player("p1", 0), player("p2", 3)}));
    ASSERT_EQ(outcome, true);
    // The order is compared exactly: the first update listeners are added after getTablePlayers
    // and before getGamePots, and the player listeners after it. No getPlayerByGuid appears, as a
    // watcher has no record to ask for.
    EXPECT_EQ(gameCalls(), (std::vector<std::string>{
                               "games.subscribeOnGameTopic", "games.getCurrentGame", "games.getTablePlayers",
                               "games.addGameUpdateListener", "games.addChipsTipListener",
                               "games.getGamePots", "games.addPlayerUpdateListener",
                               "games.addPlayerCardsUpdateListener", "games.addPlayerVideoBannedListener"}));
    EXPECT_EQ(methods(), (std::vector<std::string>{"getCurrentGame", "getTablePlayers", "getGamePots"}));
    // The same object, not a copy of it.
    EXPECT_EQ(current(), model);
    EXPECT_TRUE(n->called("chat.subscribe 7"));
    EXPECT_TRUE(n->called("chatUsers.get 7"));
    EXPECT_TRUE(n->called("tourney.addNotification"));
    EXPECT_FALSE(n->called("tourney.subscribeStatus"));
    EXPECT_TRUE(n->called("deactivateWatch 5"));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((commands.hasMapping<GameModelEvent, GameStartCommand>("game_start")));
    EXPECT_TRUE(model->isAutoReBuy());
    EXPECT_TRUE(restoredSeats.empty());
    EXPECT_NE(relaxed.rememberedEvent(ApplicationEvent::CREATE_GAME), nullptr);

    // The pushes reach the model now.
    pushGame(1, {{"player", player("p3", 4)}}, "GameTable_7");
    EXPECT_NE(model->getPlayerByIndex(4), nullptr);
}

TEST_F(JoinTest, AReservedSeatIsTakenUpAgainAfterTheJoin) {
    auto model = newModel(table(7, 5));
    join(model);
    answerSnapshots(json::array({player("me", 2, 2)}));
    // The join is now held up by the player's own record; the outcome comes with answerMe.
    ASSERT_EQ(n->playerRequests.size(), 1u);
    // Already set at this point, before the own record has arrived.
    EXPECT_EQ(model->autoReBuyAmount(), 4000);
    answerMe(player("me", 2, 2));
    ASSERT_EQ(outcome, true);
    // The index is the one in the player's record, and the event is sent once.
    EXPECT_EQ(restoredSeats, std::vector<int>{2});
}

TEST_F(JoinTest, VideoChecksFreeTheSeatWhereThePlayerCannotTakePart) {
    struct Row {
        const char* name;
        bool banned;
        const char* permission;
        bool available;
        // One validateFreePlayer call for each check that fails: a ban alone or a missing
        // permission alone gives 1, both together give 2.
        int freed;
    };
    const Row rows[] = {
        {"all well", false, "granted", true, 0},     {"banned", true, "granted", true, 1},
        {"no permission", false, "denied", true, 1}, {"banned without permission", true, "denied", true, 2},
        {"no camera", false, "granted", false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fakes outlive the rows, so calls and requests are cleared for each one.
        n->calls.clear();
        n->playerRequests.clear();
        n->banned = row.banned;
        n->permission = row.permission;
        n->cameraAvailable = row.available;
        outcome.reset();
        // The pointer difference is the row's index, which works because row is a reference into
        // the array. The tables get ids 7 to 11, and the count below matches the row's own id.
        auto model = newModel(table(7 + static_cast<int>(&row - rows), 5, true));
        join(model);
        answerSnapshots(json::array({player("me", 1)}));
        EXPECT_EQ(n->count("validateFreePlayer " + std::to_string(model->tableId())), row.freed);
        // Freeing the seat does not stop the join: it still asks for the player's record.
        ASSERT_EQ(n->playerRequests.size(), 1u);
        // The join checks the camera without a prompt, unlike NeedCameraGuard, which raises one.
        EXPECT_TRUE(n->prompts.empty());
    }
}

TEST_F(JoinTest, AFailedStepUndoesTheTopicAndTheHandlers) {
    struct Row {
        const char* name;
        std::function<void()> fail;
        // Requests that reached the client: none if the subscription is refused, three if each
        // attempt runs into its 5000 ms limit, none when there is no connection.
        std::size_t requests;
    };
    const Row rows[] = {
        {"subscription refused", [this] { subscribed(false); }, 0},
        {"three time-outs",
         [this] {
             subscribed();
             for (int i = 0; i < 3; ++i) {
                 runtime.advance(5000);
             }
         },
         3},
        {"connection error",
         [this] {
             // The connection must be cut before subscribed(), because the first request follows
             // from it. The short advance then lets the error arrive.
             client.connected = false;
             subscribed();
             runtime.advance(16);
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        client.sent.clear();
        // The connection-error row switches this off, so each row sets it again.
        client.connected = true;
        n->calls.clear();
        outcome.reset();
        auto model = newModel(table(7, 5));
        join(model);
        row.fail();
        EXPECT_EQ(outcome, false);
        EXPECT_EQ(client.sent.size(), row.requests);
        // The clean-up does not depend on how far the join got: the listeners are removed although
        // addGameUpdateListener was never reached.
        EXPECT_TRUE(n->called("games.unSubscribeOnGameTopic"));
        EXPECT_TRUE(n->called("chat.unSubscribe 7"));
        EXPECT_TRUE(n->called("games.removeGameListeners"));
        EXPECT_FALSE(n->called("games.addGameUpdateListener"));
        EXPECT_EQ(current(), nullptr);
        EXPECT_FALSE(commands.hasMappingsFor("game_start"));
    }
}

// An empty but successful reply counts as a failed attempt, so the third one ends the join.
TEST_F(JoinTest, ThreeRepliesWithoutTheOwnPlayerFailTheJoin) {
    auto model = newModel(table(7, 5));
    join(model);
    answerSnapshots(json::array({player("me", 1)}));
    for (int i = 0; i < 3; ++i) {
        // Round i expects i + 1 requests, which shows that each empty reply led to one more.
        ASSERT_EQ(n->playerRequests.size(), static_cast<std::size_t>(i + 1));
        if (i == 1) {
            // The seat is freed meanwhile: the retry still asks for the player's record.
            pushGame(1, {{"player", {{"guid", ""}, {"index", 1}, {"status", 3}, {"action", 0}}}},
                     "GameTable_7");
            EXPECT_FALSE(model->mePokerPlayerNotNull());
        }
        n->playerRequests.back().resultHandler(nlohmann::json::object());
    }
    // All three requests name "me", including the one made after the seat was freed.
    EXPECT_EQ(n->count("getPlayerByGuid me"), 3);
    EXPECT_EQ(outcome, false);
}

TEST_F(JoinTest, ATourneyTableFollowsItsTourney) {
    auto model = newModel(table(7, 9, false, "SIT_N_GO"));
    join(model);
    // Nobody is seated, so the join finishes without an own record.
    answerSnapshots(json::array());
    EXPECT_EQ(outcome, true);
    EXPECT_TRUE(n->called("tourney.subscribeStatus"));
    EXPECT_TRUE(n->called("tourney.addListeners 7"));
    EXPECT_TRUE(n->called("tourney.startTime"));
    EXPECT_TRUE(n->called("tourney.blinds"));
}

// The command is run by itself, without a join. It asks for permission first, and the answer
// "denied" means the seat is not taken up.
TEST_F(JoinTest, AReservedSeatAtAVideoTableWaitsForTheCamera) {
    n->permission = "denied";
    auto model = newModel(table(7, 5, true));
    direct.map<RestoreReservedPlaceCommand>().withPayload<PokerGameModel>(model).execute();
    ASSERT_EQ(n->permissionAsks.size(), 1u);
    n->permissionAsks.back()("denied");
    EXPECT_TRUE(restoredSeats.empty());
}

TEST_F(JoinTest, TheGuardsOfTheCurrentTable) {
    auto wrapper = injector.getInstance<PokerGameModelWrapper>();
    // The guards are built once and give different answers as the wrapper's model changes, so they
    // look up the current game at each approve().
    NeedCurrentPokerGameGuard need(injector);
    NoCurrentGameGuard none(injector);
    NeedCameraGuard camera(injector);
    EXPECT_FALSE(need.approve());
    EXPECT_TRUE(none.approve());
    EXPECT_TRUE(camera.approve());

    n->permission = "denied";
    wrapper->setPokerGameModel(newModel(table(7, 5)));
    EXPECT_TRUE(need.approve());
    EXPECT_FALSE(none.approve());
    EXPECT_TRUE(camera.approve());  // no video: the camera is not asked
    wrapper->setPokerGameModel(newModel(table(8, 5, true)));
    EXPECT_FALSE(camera.approve());
    // Exactly one prompt in total, so the approvals above raised none.
    EXPECT_EQ(n->prompts, std::vector<std::string>{"prompt_iconError: no camera"});
    EXPECT_TRUE(log->contains(logging::LogLevel::Fatal, "CameraService not available, error: fake camera"));
}

}  // namespace
}  // namespace qx::table::test
