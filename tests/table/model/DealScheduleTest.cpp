/*
 * Runs the card deal of the table on a clock that the test moves itself, and compares the logged
 * events line by line. The first test runs the deal command directly on a given players list and
 * also waits for its completion callback. The second starts a hand through a pushed game state, so
 * the deal has to wait for the card fetch and the hand is named once the deal ends. In both, the
 * players are loaded before the watchers are attached.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace qx::table::test {
namespace {

// The deal step alone on a table whose players list is given; the log holds each
// dealt card with its start (ms) and the step's completion time.
struct DealCase {
    const char* name;
    const char* pokerType;
    const char* players;
    // The deal lines are stamped 0 because the deals are issued together, each with its own delay,
    // so the list runs player by player and not by start time.
    std::vector<std::string> log;
};

// A card starts at 100 ms times the player's place in the list, plus the card's number times 400
// ms in hold'em or 200 ms in Omaha. When anything is dealt, the step completes 400 ms after the
// last start. Third hold'em player, second card: 200 + 400 = 600, complete at 1000. The seat index
// plays no part.
const DealCase DEAL_CASES[] = {
    {"hold'em, three players with two cards each",
     "HOLDEM",
     R"([{"guid": "me", "index": 0, "playerCards": {"values": "12,38", "count": 2}},
         {"guid": "a", "index": 3, "playerCards": {"count": 2}},
         {"guid": "b", "index": 1, "playerCards": {"count": 2}}])",
     {"0 deal me card=12 delay=0", "0 deal me card=38 delay=400", "0 deal a card=-1 delay=100",
      "0 deal a card=-1 delay=500", "0 deal b card=-1 delay=200", "0 deal b card=-1 delay=600",
      "1000 complete"}},
    {"Omaha, only the second player holds four cards",
     "OMAHA",
     R"([{"guid": "me", "index": 0},
         {"guid": "a", "index": 2, "playerCards": {"count": 4}},
         {"guid": "b", "index": 4, "playerCards": {"count": 2}}])",
     {"0 deal a card=-1 delay=100", "0 deal a card=-1 delay=300", "0 deal a card=-1 delay=500",
      "0 deal a card=-1 delay=700", "1100 complete"}},
    {"Omaha, the own cards are dealt open",
     "OMAHA",
     R"([{"guid": "me", "index": 0, "playerCards": {"values": "0,13,26,39", "count": 4}}])",
     {"0 deal me card=0 delay=0", "0 deal me card=13 delay=200", "0 deal me card=26 delay=400",
      "0 deal me card=39 delay=600", "1000 complete"}},
    {"the first player holds nothing, the second counts by its place in the list",
     "HOLDEM",
     R"([{"guid": "me", "index": 0}, {"guid": "a", "index": 2, "playerCards": {"count": 2}}])",
     {"0 deal a card=-1 delay=100", "0 deal a card=-1 delay=500", "900 complete"}},
    {"no full set: nothing dealt, done at once",
     "HOLDEM",
     R"([{"guid": "me", "index": 0, "playerCards": {"count": 1}}, {"guid": "a", "index": 2}])",
     {"0 complete"}},
};

TEST(DealSchedule, EachCaseDealsOnItsSchedule) {
    for (const auto& c : DEAL_CASES) {
        TableFixture t(true, c.pokerType);
        t.players(std::string(R"({"players": )") + c.players + "}");
        for (const auto& player : t.model->pokerPlayers()) {
            t.watchPlayer(player->globalUserId());
        }
        // Clearing after the setup leaves only what the deal itself logs.
        t.events.clear();
        bool done = false;
        t.direct.map<DistributePocketCardsCommand>()
            .withPayload<PokerGameModel>(t.model)
            .withCompleteCallback([&](const inject::CommandOutcome& o) {
                done = o.success;
                t.note("complete");
            })
            .execute();
        // This goes past the latest completion in the cases, 1100 ms.
        t.runtime.advance(2000);
        EXPECT_TRUE(done) << c.name;
        EXPECT_EQ(t.events, c.log) << c.name;
    }
}

TEST(DealSchedule, TheHandStartDealsAfterTheCardFetchAndNamesTheHandWhenTheDealEnds) {
    TableFixture t(true, "OMAHA");
    t.players(R"({"players": [{"guid": "me", "index": 0, "status": 4, "playerCards": {"count": 4}},
                              {"guid": "a", "index": 1, "status": 4, "playerCards": {"count": 4}}]})");
    t.watchPlayer("me");
    t.push(R"({"game": {"id": 3, "currentRound": "PRE_FLOP", "roundStart": true, "activeIndex": 1}})");
    // Face-down own cards: nothing is dealt before the fetch answers.
    ASSERT_EQ(t.actions->cardRequests.size(), 1u);
    t.runtime.advance(250);
    // The fetch answers at 250, so the own cards are stamped 250 and keep their delays. The last
    // card of "a" gives 250 + 700 + 400 = 1350 for the name; 12 and 25 are both aces, hence the
    // pair.
    t.actions->cardRequests[0].resultHandler(
        nlohmann::json::parse(R"({"values": "12,25,11,3", "count": 4})"));
    t.runtime.advance(2000);
    std::vector<std::string> hand;
    for (const auto& line : t.events) {
        if (line.find("deal me") != std::string::npos || line.find("new_combination") != std::string::npos) {
            hand.push_back(line);
        }
    }
    // Both seats deal (the last card of "a" starts at 0.7 s); before the flop the pocket pair names the hand.
    EXPECT_EQ(hand, (std::vector<std::string>{"250 deal me card=12 delay=0", "250 deal me card=25 delay=200",
                                              "250 deal me card=11 delay=400", "250 deal me card=3 delay=600",
                                              "1350 model:new_combination common.cardCombinations.onePair"}));
}

}  // namespace
}  // namespace qx::table::test
