/*
 * Covers the ways back to a table: at start-up, after a reconnect, and by rebuilding the current
 * game. Start-up looks the table up by the player's guid and a reconnect by the table's id; both
 * then run the join, so tests answer the table first, then the snapshots, then the player's own
 * record. The ENTER_GAME mapping is taken away while start-up is at work and has to be back
 * afterwards, whether it succeeded or failed.
 */
#include <gtest/gtest.h>

#include "base/ApplicationEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/session/SessionFixture.h"
#include "table/session/entry/EntryCommands.h"
#include "table/session/join/RestoreReservedPlaceCommand.h"
#include "table/session/restore/RestoreCommands.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

class RestoreTest : public ::testing::Test, public SessionFixture {
protected:
    std::optional<bool> outcome;
    // A count rather than a flag, so a second reconnect in the same test can be told from the
    // first.
    int networkViewHidden = 0;

    RestoreTest() {
        // Puts the mapping in place that mapped() looks for.
        mapEnterGame(commands);
        commands.map(std::string(GameEvent::RESTORE_GAME_AFTER_RECONNECT))
            .toCommand<RestoreGameAfterReconnectCommand>();
        bus->addEventListener(ApplicationEvent::HIDE_NETWORK_ERROR_VIEW,
                              [this](events::Event&) { ++networkViewHidden; });
    }
    // Returns with the table request still open; outcome is set once the answers have come or the
    // request has failed.
    void startUp() {
        direct.map<RestoreGameCommand>()
            .withCompleteCallback([this](const inject::CommandOutcome& o) { outcome = o.success; })
            .execute();
    }
    void reconnect() { bus->dispatchEventWith(GameEvent::RESTORE_GAME_AFTER_RECONNECT); }
    bool mapped() const { return commands.hasMappingsFor(EnterGameEvent::ENTER_GAME); }
    std::size_t count(const std::string& method) const {
        const auto all = methods();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), method));
    }
    // A table joined at start-up with the player seated at seat 1.
    std::shared_ptr<PokerGameModel> seated(int id = 7) {
        // The answers must come in this order, as each step of the join waits for the one before.
        startUp();
        answer({{"table", table(id, 5)}});
        answerSnapshots(json::array({player("me", 1)}));
        answerMe(player("me", 1));
        // Forgets the calls of the first join, so later checks see what the restore itself did.
        n->calls.clear();
        return current();
    }
};

TEST_F(RestoreTest, AtStartUpNowhereToGoAndATimeOut) {
    startUp();
    EXPECT_FALSE(mapped());
    EXPECT_EQ(lastMethod(), "getTableByGUID");
    EXPECT_EQ(lastBody(), json({{"guid", "me"}}));
    // No table to return to is a success, not a failure.
    answer({{"table", nullptr}});
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(mapped());
    EXPECT_FALSE(n->called("lobby.create"));  // the start-up's next step makes it

    // Clears the true of the first round, so that the false below must come from the time-out.
    outcome.reset();
    startUp();
    runtime.advance(5000);
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(client.sent.size(), 2u);  // one request, no retry
    EXPECT_TRUE(mapped());
}

// The seat index travels from the player's record to the event: 3 in, 3 out.
TEST_F(RestoreTest, AtStartUpAReservedSeatIsTakenUpAgain) {
    std::vector<int> seats;
    bus->addEventListener(GameEvent::ON_RESTORE_RESERVED_PLACE,
                          [&](events::Event& e) { seats.push_back(dataOf<TakePlaceData>(e)->placeIndex); });
    startUp();
    answer({{"table", table(7, 5)}});
    answerSnapshots(json::array({player("me", 3, 2)}));
    answerMe(player("me", 3, 2));
    EXPECT_EQ(outcome, true);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->tableId(), 7);
    EXPECT_EQ(seats, std::vector<int>{3});
    EXPECT_TRUE(n->called("lobby.disposeAssets"));
    EXPECT_TRUE(mapped());
}

TEST_F(RestoreTest, AReconnectWithoutATableOnlyChecksTheSitAndGo) {
    reconnect();
    // The whole list is compared, so the lobby is not created while the sit-and-go check succeeds.
    // When it fails, lobby.create follows, and the network error view is hidden in both cases.
    EXPECT_EQ(n->calls, std::vector<std::string>{"sng.validate"});
    EXPECT_TRUE(client.sent.empty());
    EXPECT_EQ(networkViewHidden, 1);
    EXPECT_TRUE(mapped());

    n->calls.clear();
    n->sngSucceeds = false;
    reconnect();
    EXPECT_EQ(n->calls, (std::vector<std::string>{"sng.validate", "lobby.create"}));
    EXPECT_EQ(networkViewHidden, 2);
}

TEST_F(RestoreTest, AReconnectRebuildsTheTableKeepingTheSeatAndTheRebuyAmounts) {
    auto old = seated();
    // 480 and 200 differ from each other and from 4000, so the checks below can tell a
    // carried-over amount from one set anew: the delayed amount survives, the other is replaced.
    old->setAutoReBuyAmount(480);
    old->setDelayReBuyAmount(200);
    old->setIsAutoReBuy(false);
    n->rebuy = true;
    const auto before = client.sent.size();
    reconnect();
    EXPECT_EQ(lastMethod(), "getTableByTableId");
    EXPECT_EQ(lastBody(), json({{"gameTableId", 7}}));
    answer({{"table", table(7, 5)}});
    EXPECT_EQ(current(), nullptr);  // between the teardown and the join
    answerSnapshots(json::array({player("me", 1)}));
    answerMe(player("me", 1));
    auto rebuilt = current();
    ASSERT_NE(rebuilt, nullptr);
    // The test still holds the old model, so its address cannot be reused and the comparison
    // proves a new object.
    EXPECT_NE(rebuilt, old);
    EXPECT_EQ(rebuilt->autoReBuyAmount(), 4000);  // the join's own players step sets it again
    EXPECT_EQ(rebuilt->delayReBuyAmount(), 200);
    EXPECT_TRUE(rebuilt->isAutoReBuy());
    // The seat is kept by never asking the server to free it.
    EXPECT_FALSE(n->called("validateFreePlayer 7"));
    EXPECT_EQ(count("getTableByTableId"), 1u);
    EXPECT_GT(client.sent.size(), before);
    EXPECT_EQ(networkViewHidden, 1);
    EXPECT_FALSE(n->called("lobby.create"));
    EXPECT_TRUE(mapped());
}

TEST_F(RestoreTest, AFailedRebuildTearsTheStaleTableDownAndShowsTheLobby) {
    struct Row {
        const char* name;
        std::function<void()> replies;
        std::size_t requests;
        // Left out in most rows, which then run with a connection.
        bool offline = false;
    };
    const Row rows[] = {
        {"a sit-and-go not started",
         [this] {
             answer({{"table", table(7, 5, false, "SIT_N_GO")}});
         },
         1},
        {"two replies without a table",
         [this] {
             // The first reply without a table is retried and the second ends the attempt, so two
             // is the limit here, against three for the steps of the join.
             answer(json::object());
             answer(json::object());
         },
         2},
        {"not connected", [this] { runtime.advance(16); }, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The first join needs a connection, so it is restored before seated() and cut, for the
        // offline row, just before the reconnect.
        client.connected = true;
        seated();
        client.sent.clear();
        client.connected = !row.offline;
        reconnect();
        row.replies();
        // An upper limit, not an exact count.
        EXPECT_LE(count("getTableByTableId"), row.requests);
        EXPECT_EQ(current(), nullptr);
        // The table is dropped on the client without a request to free the seat.
        EXPECT_FALSE(n->called("validateFreePlayer 7"));
        EXPECT_TRUE(n->called("lobby.create"));
        EXPECT_TRUE(mapped());
    }
}

// Two error answers use up the attempts. Unlike a failed reconnect, which tears the table down,
// this leaves the old model current, because the player is still at that table.
TEST_F(RestoreTest, AVipChangeRebuildThatFailsLeavesTheTable) {
    auto old = seated();
    direct.map<RestoreCurrentGameCommand>()
        .withCompleteCallback([this](const inject::CommandOutcome& o) { outcome = o.success; })
        .execute();
    answerError();
    answerError();
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(current(), old);
    EXPECT_TRUE(mapped());
}

}  // namespace
}  // namespace qx::table::test
