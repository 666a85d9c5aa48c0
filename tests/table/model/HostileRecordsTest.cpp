// Records of a misbehaving server that once broke the table: each case here was
// first found by the table push fuzzer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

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

// Every listed player and every seat, as one line.
std::string tableState(const TableFixture& t) {
    std::string text;
    for (const auto& p : t.model->pokerPlayers()) {
        text += p->globalUserId() + "@" + std::to_string(p->index()) + " s" + std::to_string(p->status()) +
                " a" + std::to_string(p->action()) + " b" + std::to_string(static_cast<int>(p->balance())) +
                " c" + p->cardsToString() + (p->isSitting() ? " sits" : "") + "; ";
    }
    for (int i = 0; i < t.model->placesCount(); ++i) {
        const auto& occupant = t.model->getPlaceByIndex(i).pokerPlayerModel();
        text += occupant ? occupant->globalUserId() : "-";
    }
    return text + (t.model->mePokerPlayerNotNull() ? " me" : " no me");
}

// -1 is no seat: it matches nobody. A negative code or count refuses the record
// (or the card list) that holds it, where 0 would have been seat 0, ALL_IN or NEW.
TEST(HostileRecords, ANegativeSeatOrCodeLeavesTheTableAsItWas) {
    struct Case {
        const char* name;
        char kind;  // p player push, c cards push, l players answer
        const char* body;
    };
    const Case cases[] = {
        {"a free seat -1", 'p', R"({"player": {"guid": "", "index": -1}})"},
        {"the own player at seat -1", 'p',
         R"({"player": {"guid": "me", "index": -1, "status": 4, "action": 7, "balance": 1500}})"},
        {"a new player at seat -1", 'p',
         R"({"player": {"guid": "n", "index": -1, "status": 4, "action": 7}})"},
        {"hidden cards for seat -1", 'c',
         R"({"player": {"index": -1, "playerCards": {"values": "", "count": 2}}})"},
        {"action -1", 'p',
         R"({"player": {"guid": "me", "index": 0, "status": 4, "action": -1, "balance": 900}})"},
        {"status -1", 'p',
         R"({"player": {"guid": "a", "index": 2, "status": -1, "action": 4, "balance": 4000}})"},
        {"action -1 for a new player", 'p',
         R"({"player": {"guid": "n", "index": 1, "status": 4, "action": -1}})"},
        {"a card count of -1", 'p', R"({"player": {"guid": "me", "index": 0, "status": 4, "action": 7,
             "balance": 1500, "playerCards": {"values": "", "count": -1}}})"},
        {"a card count of -1 for the own seat", 'c',
         R"({"player": {"index": 0, "playerCards": {"values": "", "count": -1}}})"},
        {"a listed player at seat -1", 'l',
         R"({"players": [{"guid": "n", "index": -1, "status": 4, "action": 7}]})"},
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.players(R"({"players": [
          {"guid": "me", "index": 0, "status": 4, "balance": 1500, "action": 7,
           "playerCards": {"values": "12,38", "count": 2}},
          {"guid": "a", "index": 2, "status": 4, "balance": 5000, "action": 4, "playerCards": {"count": 2}}]})");
        t.direct.map<InitPlayersCommand>().withPayload<PokerGameModel>(t.model).execute();
        t.events.clear();
        const std::string before = tableState(t);
        if (c.kind == 'p') {
            t.pushPlayer(c.body);
        } else if (c.kind == 'c') {
            t.pushCards(c.body);
        } else {
            t.players(c.body);
        }
        EXPECT_EQ(tableState(t), before) << c.name;
        EXPECT_TRUE(t.events.empty()) << c.name;
    }
}

// A guid or seat of another kind is no free seat and no seat 0: the record is
// refused whole. Read as "no guid", it unseated whoever sat there, the own player
// included, and the next record for that seat sat a ghost the real player's
// updates could not reach.
TEST(HostileRecords, APlayerWhoseGuidOrSeatIsOfAnotherKindChangesNoSeat) {
    const char* const malformed[] = {
        R"({"player": {"guid": 42, "index": 0, "status": 4, "action": 7, "balance": 1500}})",
        R"({"player": {"guid": true, "index": 0, "status": 4, "action": 7}})",
        R"({"player": {"guid": {"id": "me"}, "index": 0, "status": 4, "action": 7}})",
        R"({"player": {"guid": ["me"], "index": 2, "status": 4, "action": 7}})",
        R"({"player": {"guid": "", "index": "2", "status": 4, "action": 7}})",
        R"({"player": {"guid": "n", "index": [1], "status": 4, "action": 7}})",
    };
    for (const char* body : malformed) {
        SCOPED_TRACE(body);
        TableFixture t;
        t.players(R"({"players": [
          {"guid": "me", "index": 0, "status": 4, "balance": 1500, "action": 7,
           "playerCards": {"values": "12,38", "count": 2}},
          {"guid": "a", "index": 2, "status": 4, "balance": 5000, "action": 4, "playerCards": {"count": 2}}]})");
        t.direct.map<InitPlayersCommand>().withPayload<PokerGameModel>(t.model).execute();
        t.events.clear();
        t.log->clear();
        const std::string before = tableState(t);
        t.pushPlayer(body);
        EXPECT_EQ(tableState(t), before);
        EXPECT_TRUE(t.events.empty());
        EXPECT_TRUE(t.log->contains(logging::LogLevel::Error, "invalid player update contract"));

        // Another user's record for the own seat seats nobody; the seat's own updates still land.
        t.pushPlayer(R"({"player": {"guid": "ghost", "index": 0, "status": 4, "action": 7}})");
        t.pushPlayer(R"({"player": {"guid": "me", "index": 0, "status": 4, "action": 7, "balance": 900}})");
        t.pushPlayer(R"({"player": {"guid": "a", "index": 2, "status": 4, "action": 4, "balance": 4000}})");
        EXPECT_EQ(t.model->getPlayerByGUID("ghost"), nullptr);
        ASSERT_TRUE(t.model->getPlayerByGUID("me"));
        EXPECT_EQ(t.model->getPlayerByGUID("me")->balance(), 900);
        EXPECT_EQ(t.model->getPlayerByGUID("a")->balance(), 4000);
        EXPECT_TRUE(t.model->mePokerPlayerNotNull());
    }
}

}  // namespace
}  // namespace qx::table::test
