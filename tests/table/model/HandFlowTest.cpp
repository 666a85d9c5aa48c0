/*
 * Feeds server records to a table fixture, or to a bare GameModel or RewardQueueModel, and
 * compares the events that come out, in order, with golden text. The fixture gathers its events as
 * lines in t.events, each opening with the clock reading at which it was raised, so a golden log
 * pins timing as well as order. Tests that need a settled table seat the players first and then
 * empty the log, which leaves only what the step under test causes. Sequences that take time are
 * driven with t.runtime.advance, and t.keeper tells whether one is still running.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "table/data/RecordedHand.h"

namespace qx::table::test {
namespace {

// Every line gets its own newline, the last one too, so expected text must end in "\n" and an
// empty log gives "".
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(HandFlow, ReplayedHandGivesTheGoldenEventLog) {
    TableFixture t(false);
    play(t, readRecordedHand(), [&t](const HandStep& step) {
        if (step.kind == "map") {
            for (const auto& guid : {"me", "a", "b"}) {
                t.watchPlayer(guid);
            }
            // Emptied at the "map" step, so the golden text below holds nothing raised before it.
            t.events.clear();
        }
    });

    // In the deal, each further player adds 100 to the delay and the second card adds 400: the
    // second card of "b" has 2 * 100 + 400 = 600. Cards of the other players are logged as -1. The
    // award at 2300 holds the hand open until 5800, when the cards go back and end_game follows.
    EXPECT_EQ(joined(t.events),
              "0 model:update_active_index\n"
              "0 bus:game_start\n"
              "0 model:clear_before_game\n"
              "0 deal me card=12 delay=0\n"
              "0 deal me card=38 delay=400\n"
              "0 deal a card=-1 delay=100\n"
              "0 deal a card=-1 delay=500\n"
              "0 deal b card=-1 delay=200\n"
              "0 deal b card=-1 delay=600\n"
              "0 bus:round_start\n"
              "0 model:new_combination common.cardCombinations.onePair\n"
              "0 model:round_start\n"
              "1000 model:new_combination common.cardCombinations.onePair\n"
              "1000 model:update_action\n"
              "1000 model:update_action\n"
              "1000 model:update_active_index\n"
              "1000 bus:round_complete\n"
              "1000 model:collect_bets\n"
              "1000 model:round_complete\n"
              "2000 model:add_all_pots\n"
              "2000 model:update_action\n"
              "2000 model:update_active_index\n"
              "2000 bus:round_start\n"
              "2000 model:put_board_cards animate\n"
              "2000 model:round_start\n"
              "2300 model:new_combination common.cardCombinations.fullHouse\n"
              "2300 model:update_action\n"
              "2300 model:update_active_index\n"
              "2300 bus:finish_game\n"
              "2300 model:reward pot0 me=common.cardCombinations.fullHouse a=\n"
              "5800 model:refund_cards_to_deck\n"
              "5800 bus:end_game\n"
              "5800 model:update_action\n"
              "5800 model:update_action\n"
              "5800 model:clear_after_game\n"
              "5800 model:end_game\n");
    // The pot keeps its placed amount (200), split between seats 0 and 2; no names (nobody showed).
    ASSERT_EQ(t.model->reports().size(), 2u);
    EXPECT_EQ(t.model->reports()[0]->rewardAmount(), 100);
    EXPECT_EQ(t.model->reports()[1]->comboNameTag(), "");
    EXPECT_EQ(t.model->mePokerPlayerBalance(), 1600);
    // Comparing the whole vector pins the order of the calls too; an extra or swapped call fails.
    EXPECT_EQ(t.services->calls,
              (std::vector<std::string>{"deactivateWatch", "not_enough_chips", "reBuy", "statistics"}));
    EXPECT_EQ(t.keeper.runningCount(), 0u);
}

}  // namespace
}  // namespace qx::table::test

namespace qx::table::test {
namespace {

TEST(GameModelEvents, EachRecordGivesItsEventsInOrder) {
    struct Case {
        const char* record;
        const char* events;
    };
    // A pre-flop start raises game_start before round_start, a later round only round_start. A
    // round end at SHOWDOWN raises finish_game, but with an end date in the same record end_game
    // takes its place; in other rounds round_complete and end_game both come. An empty endDate
    // counts as none.
    const Case cases[] = {
        {R"({"id": 1, "activeIndex": -1})", ""},
        {R"({"id": 1, "activeIndex": 3})", "update_active_index "},
        {R"({"id": 1, "activeIndex": -1, "roundStart": true, "currentRound": "PRE_FLOP"})",
         "game_start round_start "},
        {R"({"id": 1, "activeIndex": -1, "roundStart": true, "currentRound": "FLOP"})", "round_start "},
        {R"({"id": 1, "activeIndex": -1, "roundEnd": true, "currentRound": "FLOP", "endDate": "e"})",
         "round_complete end_game "},
        {R"({"id": 1, "activeIndex": -1, "roundEnd": true, "currentRound": "SHOWDOWN"})", "finish_game "},
        {R"({"id": 1, "activeIndex": -1, "roundEnd": true, "currentRound": "SHOWDOWN", "endDate": "e"})",
         "end_game "},
        {R"({"id": 1, "activeIndex": -1, "endDate": ""})", ""},
    };
    for (const auto& c : cases) {
        auto log = std::make_shared<logging::CapturingLogger>();
        // A fresh model for each case: the active seat is remembered between records, and a
        // leftover 3 would silence a later case that names seat 3.
        GameModel game(log);
        std::string seen;
        for (const char* type : {"update_active_index", "game_start", "round_start", "round_complete",
                                 "finish_game", "end_game"}) {
            // Each type is followed by a space, which is why the expected strings end in one.
            game.addEventListener(type, [&seen](events::Event& e) { seen += e.type() + " "; });
        }
        game.update(nlohmann::json::parse(c.record).get<GameContract>());
        EXPECT_EQ(seen, c.events) << c.record;
    }
}

TEST(GameModelEvents, StalePotsAreDroppedAndClearResetsTheActiveSeat) {
    auto log = std::make_shared<logging::CapturingLogger>();
    GameModel game(log);
    int active = 0;
    game.addEventListener("update_active_index", [&active](events::Event&) { ++active; });
    // Pot 1 names game 4 and stays; pot 2 names game 3, so it is left out and logged as Fatal
    // while the rest of the record is still applied.
    game.update(
        nlohmann::json::parse(
            R"({"id": 4, "activeIndex": 2, "pots": [{"id": 1, "gameId": 4}, {"id": 2, "gameId": 3}]})")
            .get<GameContract>());
    ASSERT_EQ(game.pots()->size(), 1u);
    EXPECT_TRUE(log->contains(logging::LogLevel::Fatal, "Pot contract gameId is incorrect"));
    game.clear();
    game.update(nlohmann::json::parse(R"({"id": 4, "activeIndex": 2})").get<GameContract>());
    // One event from each update. Seat 2 is named both times, so without the reset in clear() the
    // second update would be silent and the count would stay at 1.
    EXPECT_EQ(active, 2);
}

TEST(TablePlayers, SeatChangesLeaveNoGhostAndBadCodesChangeNothing) {
    TableFixture t;
    t.deliver('l', readRecordedHand().players());
    t.direct.map<InitPlayersCommand>().withPayload<PokerGameModel>(t.model).execute();
    t.events.clear();
    // "a" moves from seat 2 to seat 3.
    t.pushPlayer(R"({"player": {"guid": "a", "index": 3, "status": 0, "balance": 100}})");
    EXPECT_TRUE(t.model->getPlaceByIndex(2).isFree());
    EXPECT_EQ(t.model->getPlaceByIndex(3).pokerPlayerModel()->globalUserId(), "a");
    // Still three: the move keeps the entry of "a" and does not list the player a second time.
    EXPECT_EQ(t.model->pokerPlayers().size(), 3u);
    // An unknown action is refused whole: the status before it is not applied either.
    t.pushPlayer(R"({"player": {"guid": "b", "index": 4, "status": 1, "action": 9}})");
    EXPECT_EQ(t.model->getPlayerByGUID("b")->status(), PokerPlayerStatus::ACTIVE);
    EXPECT_FALSE(t.model->getPlayerByGUID("b")->isAway());
    // A free seat push drops the own player.
    t.pushPlayer(R"({"player": {"guid": "", "index": 0}})");
    EXPECT_FALSE(t.model->mePokerPlayerNotNull());
    // The first three lines come from the move, which frees the old seat before taking the new
    // one. The refused record adds no line, and the last line is the own player's seat 0.
    EXPECT_EQ(joined(t.events),
              "0 model:free_place 2\n0 model:update_action\n0 model:take_place 3\n0 model:free_place 0\n");
}

TEST(TablePlayers, AnOwnSeatGivenUpAheadComesBackWhileTheServerStillSeatsThePlayer) {
    TableFixture t;
    t.deliver('l', readRecordedHand().players());
    t.direct.map<InitPlayersCommand>().withPayload<PokerGameModel>(t.model).execute();
    const auto me = t.model->mePokerPlayer();
    ASSERT_TRUE(me && me->isSitting());
    // Read before leaving, because the records pushed below must name the seat the player had.
    const auto seat = me->index();
    // Leaving frees the seat here before the server answers.
    t.model->getPlayerOffSeat(me);
    ASSERT_FALSE(me->isSitting());
    t.events.clear();
    // The server keeps the player seated, away: its next record seats it again.
    t.pushPlayer(R"({"player": {"guid": "me", "index": )" + std::to_string(seat) +
                 R"(, "status": 1, "balance": 90}})");
    EXPECT_TRUE(t.model->mePokerPlayerIsSitting());
    // Compares pointers: the same player object is seated again, so anything that holds it stays
    // valid.
    EXPECT_EQ(t.model->getPlaceByIndex(seat).pokerPlayerModel(), me);
    // The player's action and away status are updated before the seat is taken, so a take_place
    // listener already finds the new values.
    EXPECT_EQ(joined(t.events), "0 model:update_action\n0 model:update_away_status\n0 model:take_place " +
                                    std::to_string(seat) + "\n");
    // A record of a seated player changes nothing more.
    t.events.clear();
    t.pushPlayer(R"({"player": {"guid": "me", "index": )" + std::to_string(seat) +
                 R"(, "status": 1, "balance": 80}})");
    EXPECT_EQ(joined(t.events), "");
}

TEST(HandSequences, DestroyDuringTheDealCancelsTheHandStart) {
    TableFixture t;
    t.deliver('l', readRecordedHand().players());
    t.push(R"({"game": {"id": 10, "currentRound": "PRE_FLOP", "roundStart": true, "activeIndex": 2}})");
    // Stops inside the deal. The advance after the destroy reaches 2500, well past the 1000 at
    // which the replayed hand above evaluates its cards, so a surviving timer would show up.
    t.runtime.advance(500);
    t.model->destroy();
    t.runtime.advance(2000);
    // The hand start's evaluation never runs after the destroy.
    int combos = 0;
    for (const auto& line : t.events) {
        // Counts only combinations raised after time 0; the rfind from position 0 is a "starts
        // with" test. One raised at the hand start itself, before the destroy, is allowed.
        combos += line.find("new_combination") != std::string::npos && line.rfind("0 ", 0) != 0;
    }
    EXPECT_EQ(combos, 0);
    EXPECT_EQ(t.keeper.runningCount(), 0u);
}

TEST(HandSequences, OwnCardsAreFetchedUpToThreeTimes) {
    TableFixture t;
    t.players(R"({"players": [{"guid": "me", "index": 0, "status": 4, "playerCards": {"count": 2}}]})");
    t.push(R"({"game": {"id": 10, "currentRound": "PRE_FLOP", "roundStart": true, "activeIndex": 0}})");
    ASSERT_EQ(t.actions->cardRequests.size(), 1u);
    // A timeout and an unreadable answer both count as a failed try, and each handler sends the
    // next request before it returns. The size is asserted before each index, since the next line
    // reads that entry.
    t.actions->cardRequests[0].timeOutHandler();
    ASSERT_EQ(t.actions->cardRequests.size(), 2u);
    t.actions->cardRequests[1].resultHandler(nlohmann::json("nonsense"));
    ASSERT_EQ(t.actions->cardRequests.size(), 3u);
    t.actions->cardRequests[2].resultHandler(nlohmann::json::parse(R"({"values": "12,25", "count": 2})"));
    EXPECT_EQ(t.model->mePokerPlayer()->cards(), (std::vector<int>{12, 25}));
    t.runtime.advance(1000);
    // Cards 12 and 25 lie 13 apart and form a pair. The evaluation waits for the deal, so it is
    // logged at 800 and not when the answer arrives.
    EXPECT_NE(joined(t.events).find("800 model:new_combination common.cardCombinations.onePair"),
              std::string::npos);
}

TEST(RewardQueue, GroupsByPlaceAndDropsUpToTheActivePot) {
    events::EventDispatcher game;
    RewardQueueModel queue(game);
    std::vector<std::string> groups;
    std::function<void()> next;
    // Each "reward" event carries one group and the callback that moves the queue on; without that
    // call the queue stays at this group.
    game.addEventListener("reward", [&](events::Event& e) {
        const auto* data = dataOf<RewardData>(e);
        std::string text;
        for (const auto& r : data->rewardModels) {
            // The ids go in as doubles; the cast keeps the text to "2" where std::to_string of a
            // double would give "2.000000".
            text += std::to_string(static_cast<int>(r->potModel()->id()));
        }
        groups.push_back(text);
        next = data->completeCallback;
    });
    const auto reward = [](double id, int place, bool active) {
        return std::make_shared<RewardModel>(
            std::make_shared<PotModel>(id, 100, active, std::nullopt, place));
    };
    // Pot 1 is active, so it is dropped. Pots 2 and 4 share place 0 and go out together as "24",
    // although pot 3 of place 1 was added between them; "3" follows as its own group.
    queue.addReward(reward(1, 0, true));
    queue.addReward(reward(2, 0, false));
    queue.addReward(reward(3, 1, false));
    queue.addReward(reward(4, 0, false));
    bool done = false;
    queue.run([&done] { done = true; });
    EXPECT_EQ(groups, (std::vector<std::string>{"24"}));
    // A copy is needed: calling it raises the next group, whose listener overwrites next. The copy
    // also keeps the used continuation at hand for the second call.
    const auto first = next;
    first();
    first();  // a second call of one continuation is ignored
    EXPECT_EQ(groups, (std::vector<std::string>{"24", "3"}));
    EXPECT_FALSE(done);
    // Ends the last group. No group is left, so this call runs the completion given to run().
    next();
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace qx::table::test
