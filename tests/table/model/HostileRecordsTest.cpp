// Records of a misbehaving server that once broke the table: each case here was
// first found by the table push fuzzer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TableFixture.h"

namespace qx::table::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(HostileRecords, AnAwardOfAPotWithoutASoundAmountLeavesTheBalances) {
    struct Case {
        double amount;
        double balance;  // of each winner afterwards
    };
    const Case cases[] = {{NaN, 1000}, {-300, 1000}, {Inf, 1000}, {-Inf, 1000}, {300, 1150}};
    for (const auto& c : cases) {
        const auto log = std::make_shared<logging::CapturingLogger>();
        RewardModel reward(std::make_shared<PotModel>(1, c.amount, false, "0,2", 0));
        for (const char* guid : {"a", "b"}) {
            auto player = std::make_shared<PokerPlayerModel>(std::make_shared<FakeUser>(guid), log);
            player->setBalance(1000);
            reward.addWinner(
                std::make_shared<RewardPlayerModel>(player, std::vector<int>{}, std::vector<int>{}, ""));
        }
        EXPECT_NO_THROW(reward.updatePlayersBalance()) << c.amount;
        for (const auto& winner : reward.winners()) {
            EXPECT_EQ(winner->pokerPlayerModel()->balance(), c.balance) << c.amount;
        }
    }
}

// The whole hand at the table: the pot placed at the first round's end comes
// without its amount, and the scene's award end (which credits the winners with
// the placed amount) must not throw out of the timer.
TEST(HostileRecords, APlacedPotWithoutAmountEndsTheHand) {
    TableFixture t;
    t.players(R"({"players": [
      {"guid": "me", "index": 0, "status": 4, "balance": 1500, "action": 7,
       "playerCards": {"values": "12,38", "count": 2}},
      {"guid": "a", "index": 2, "status": 4, "balance": 5000, "action": 7, "playerCards": {"count": 2}}]})");
    t.push(R"({"game": {"id": 10, "currentRound": "PRE_FLOP", "roundStart": true, "activeIndex": 2,
               "dealerIndex": 0}})");
    t.runtime.advance(1000);
    t.push(R"({"game": {"id": 10, "currentRound": "PRE_FLOP", "roundEnd": true, "activeIndex": -1,
               "dealerIndex": 0, "pots": [{"id": 1, "gameId": 10, "currentPlace": 0}]}})");
    t.runtime.advance(1000);
    t.push(R"({"game": {"id": 10, "currentRound": "SHOWDOWN", "roundEnd": true, "activeIndex": -1,
               "dealerIndex": 0, "cards": "0,13,26,39,5",
               "pots": [{"id": 1, "gameId": 10, "amount": 200, "playerIndexes": "0,2", "currentPlace": 0}]}})");
    EXPECT_NO_THROW(t.runtime.advance(5000));
    EXPECT_EQ(t.model->getPlayerByGUID("me")->balance(), 1500);
    EXPECT_EQ(t.model->getPlayerByGUID("a")->balance(), 5000);
    EXPECT_EQ(t.keeper.runningCount(), 0u);
}

}  // namespace
}  // namespace qx::table::test
