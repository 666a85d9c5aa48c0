// The betting rules of the sandbox dealer: what an amount means, when a round is over,
// what goes back uncalled and how the pots are made.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "dealer/Betting.h"

namespace sandbox::dealer {
namespace {

// The amount is what the player adds now, not the total bet: with 5 already in, 5 more makes the
// 10 of a call. -1 folds and 0 checks. Rows that are not legal carry Fold and 0 as fillers, which
// the test doesn't compare.
struct AmountCase {
    const char* what;
    Chips bet, stack, biggestBet, lastRaise;
    double amount;
    bool legal;
    Move move;
    Chips put;
};

class Amount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(Amount, IsJudgedAsTheClientMeansIt) {
    const AmountCase& c = GetParam();
    Stake player;
    player.bet = c.bet;
    player.stack = c.stack;
    // The last number is the big blind, the least that may open an empty round.
    const RoundBets round{c.biggestBet, c.lastRaise, 10};
    const Judgement j = judge(player, round, c.amount);
    // A raise must bring the total to at least the biggest bet plus the last raise: after 60 by 50
    // that is 110, so 100 is refused. An amount equal to the whole stack is exempt and counts as
    // an all-in.
    EXPECT_EQ(j.legal, c.legal) << c.what << ": " << j.reason;
    if (c.legal) {
        EXPECT_EQ(j.move, c.move) << c.what;
        EXPECT_EQ(j.put, c.put) << c.what;
    } else {
        // A refusal has to say why.
        EXPECT_FALSE(j.reason.empty()) << c.what;
    }
}

// NaN makes every ordered comparison false, so range checks that reject when true would let it
// through. The judge has to refuse it explicitly or by a test that it fails.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Blinds 5 and 10 unless said otherwise: facing the big blind, biggest bet 10, last raise 10.
INSTANTIATE_TEST_SUITE_P(
    Rows, Amount,
    ::testing::Values(AmountCase{"fold", 0, 1000, 10, 10, -1, true, Move::Fold, 0},
                      AmountCase{"call the big blind", 0, 1000, 10, 10, 10, true, Move::Call, 10},
                      AmountCase{"the smallest raise, to 20", 0, 1000, 10, 10, 20, true, Move::Raise, 20},
                      AmountCase{"a raise by the slider", 0, 1000, 10, 10, 70, true, Move::Raise, 70},
                      AmountCase{"a raise short of a full one", 0, 1000, 10, 10, 15, false, Move::Fold, 0},
                      AmountCase{"less than the call", 0, 1000, 10, 10, 5, false, Move::Fold, 0},
                      AmountCase{"a check facing a bet", 0, 1000, 10, 10, 0, false, Move::Fold, 0},
                      AmountCase{"the small blind completes", 5, 1000, 10, 10, 5, true, Move::Call, 5},
                      AmountCase{"the small blind raises to 20", 5, 1000, 10, 10, 15, true, Move::Raise, 15},
                      AmountCase{"the big blind's option", 10, 1000, 10, 10, 0, true, Move::Check, 0},
                      AmountCase{"after a raise to 60 the next is to 100", 0, 1000, 60, 50, 100, false,
                                 Move::Fold, 0},
                      AmountCase{"after a raise to 60 by 50", 0, 1000, 60, 50, 110, true, Move::Raise, 110},
                      AmountCase{"a bet on an empty round", 0, 1000, 0, 0, 10, true, Move::Bet, 10},
                      AmountCase{"a bet below the big blind", 0, 1000, 0, 0, 5, false, Move::Fold, 0},
                      AmountCase{"a check on an empty round", 0, 1000, 0, 0, 0, true, Move::Check, 0},
                      // The whole stack is always an all-in, short of a call or of a full raise.
                      AmountCase{"all-in short of the call", 0, 6, 10, 10, 6, true, Move::AllIn, 6},
                      AmountCase{"all-in short of a full raise", 0, 15, 10, 10, 15, true, Move::AllIn, 15},
                      AmountCase{"all-in as a raise", 0, 500, 10, 10, 500, true, Move::AllIn, 500},
                      AmountCase{"more than the stack", 0, 500, 10, 10, 501, false, Move::Fold, 0},
                      AmountCase{"part of a chip", 0, 500, 10, 10, 10.5, false, Move::Fold, 0},
                      AmountCase{"not a number", 0, 500, 10, 10, kNaN, false, Move::Fold, 0},
                      AmountCase{"a negative amount but -1", 0, 500, 10, 10, -2, false, Move::Fold, 0}));

TEST(Betting, AnAllInPlayerAndAFoldedOneAreAskedNothing) {
    Stake allIn;
    allIn.stack = 0;
    // The amount 0 equals this player's whole stack, yet it must not pass as another all-in.
    EXPECT_FALSE(judge(allIn, {10, 10, 10}, 0).legal);
    Stake folded;
    folded.stack = 100;
    folded.folded = true;
    // For a player still in the hand the same 10 would be a legal call, so it is the fold that
    // makes it illegal.
    EXPECT_FALSE(judge(folded, {10, 10, 10}, 10).legal);
}

// A round played move by move: the amounts in seat order from the first to act, and the
// positions asked along the way.
struct RoundCase {
    const char* what;
    std::vector<Chips> stacks;
    // An empty list means a round without blinds; a 0 means that this position posts nothing.
    std::vector<Chips> blinds;  // posted before, by position
    int firstToAct;
    std::vector<double> amounts;
    // Runs in step with amounts: entry n is the position that put in amount n.
    std::vector<int> asked;  // who was to act before each amount
    bool closed;
    Chips biggestBet, lastRaise;
};

class BettingRound : public ::testing::TestWithParam<RoundCase> {};

// Plays the amounts through judge, apply and nextToAct, the way a round goes in the dealer, and
// compares who was asked and where the bets ended. A row may stop in the middle of a round, and
// then closed is false.
TEST_P(BettingRound, ClosesWhenEverybodyMatchedTheBiggestBetAfterActing) {
    const RoundCase& c = GetParam();
    std::vector<Stake> stakes;
    RoundBets round{0, 0, 10};
    for (std::size_t i = 0; i < c.stacks.size(); ++i) {
        Stake s;
        s.seat = static_cast<int>(i);
        s.stack = c.stacks[i];
        stakes.push_back(s);
    }
    for (std::size_t i = 0; i < c.blinds.size(); ++i) {
        if (c.blinds[i] > 0) {
            // Posting goes through the same stakes and round as the moves, so a blind counts
            // towards its player's bet: the small blind owes 5 more, not 10.
            post(stakes[i], c.blinds[i], round);
        }
    }
    if (!c.blinds.empty()) {
        // With blinds posted the last raise counts as 10, so the first raise must reach 20.
        // Without blinds it stays 0 until somebody bets.
        round.lastRaise = 10;
    }
    int who = c.firstToAct;
    std::vector<int> asked;
    for (const double amount : c.amounts) {
        // nextToAct gives a negative position when nobody is left to act. The assertion stops the
        // test there, since the position is used as an index just below.
        ASSERT_GE(who, 0) << c.what << ": nobody to act before " << amount;
        asked.push_back(who);
        const Judgement j = judge(stakes[static_cast<std::size_t>(who)], round, amount);
        ASSERT_TRUE(j.legal) << c.what << ": " << amount << " by " << who << ": " << j.reason;
        // The move must be applied before the next player is looked up, because a raise reopens
        // the round for those who had already acted.
        apply(stakes, static_cast<std::size_t>(who), j, round);
        who = nextToAct(stakes, who, round);
    }
    EXPECT_EQ(asked, c.asked) << c.what;
    EXPECT_EQ(roundClosed(stakes, round), c.closed) << c.what;
    // The two ways to learn that a round is over, roundClosed and a negative next position, must
    // agree.
    EXPECT_EQ(who < 0, c.closed) << c.what;
    EXPECT_EQ(round.biggestBet, c.biggestBet) << c.what;
    EXPECT_EQ(round.lastRaise, c.lastRaise) << c.what;
}

// In the raise rows the big blind adds 30 to its 10, making the bet 40 and the last raise 30, and
// the other two must each add 30. In the short all-in rows 25 over a bet of 20 is a raise of 5
// only: the bet becomes 25, the last raise stays 20, and the first player is asked for 5 more.
// When all others fold, the big blind wins without being asked.
INSTANTIATE_TEST_SUITE_P(
    Rows, BettingRound,
    ::testing::Values(
        // Three players, blinds by positions 1 and 2: the button (0) acts first.
        RoundCase{"calls round to the big blind's option",
                  {1000, 1000, 1000},
                  {0, 5, 10},
                  0,
                  {10, 5},
                  {0, 1},
                  false,
                  10,
                  10},
        RoundCase{
            "the big blind checks", {1000, 1000, 1000}, {0, 5, 10}, 0, {10, 5, 0}, {0, 1, 2}, true, 10, 10},
        RoundCase{"a raise asks the others again",
                  {1000, 1000, 1000},
                  {0, 5, 10},
                  0,
                  {10, 5, 30, 30},
                  {0, 1, 2, 0},
                  false,
                  40,
                  30},
        RoundCase{"the raise called round",
                  {1000, 1000, 1000},
                  {0, 5, 10},
                  0,
                  {10, 5, 30, 30, 30},
                  {0, 1, 2, 0, 1},
                  true,
                  40,
                  30},
        RoundCase{"everybody folds to the big blind",
                  {1000, 1000, 1000},
                  {0, 5, 10},
                  0,
                  {-1, -1},
                  {0, 1},
                  true,
                  10,
                  10},
        // A round without bets: everybody checks once.
        RoundCase{"checked round", {1000, 1000, 1000}, {}, 1, {0, 0, 0}, {1, 2, 0}, true, 0, 0},
        RoundCase{"a bet after two checks", {1000, 1000, 1000}, {}, 1, {0, 0, 50}, {1, 2, 0}, false, 50, 50},
        // An all-in short of a full raise raises the bet, not the last raise, and asks again.
        RoundCase{"a short all-in", {1000, 25, 1000}, {}, 0, {20, 25, 25}, {0, 1, 2}, false, 25, 20},
        RoundCase{"a short all-in called round",
                  {1000, 25, 1000},
                  {},
                  0,
                  {20, 25, 25, 5},
                  {0, 1, 2, 0},
                  true,
                  25,
                  20},
        // Alone against an all-in that is matched, nobody bets: the round is over.
        RoundCase{"the last one able to bet matched the all-in",
                  {100, 1000},
                  {},
                  0,
                  {100, 100},
                  {0, 1},
                  true,
                  100,
                  100},
        // Heads-up the button posts the small blind and acts first before the flop.
        RoundCase{"heads-up limp and check", {1000, 1000}, {5, 10}, 0, {5, 0}, {0, 1}, true, 10, 10}));

// A who of -1 with an amount of 0 means that nothing goes back.
struct RefundCase {
    const char* what;
    std::vector<Chips> bets;
    int who;
    Chips amount;
};

class Uncalled : public ::testing::TestWithParam<RefundCase> {};

TEST_P(Uncalled, GoesBackToItsOwner) {
    const RefundCase& c = GetParam();
    std::vector<Stake> stakes;
    for (const Chips bet : c.bets) {
        Stake s;
        s.stack = 100;
        s.bet = bet;
        // The extra 50 stands for chips put in during earlier rounds. They were called long ago,
        // so a refund must leave them in the hand.
        s.contributed = bet + 50;
        stakes.push_back(s);
    }
    const Refund refund = takeBackUncalled(stakes);
    EXPECT_EQ(refund.who, c.who) << c.what;
    EXPECT_EQ(refund.amount, c.amount) << c.what;
    // The negative position of a row without a refund must not be used as an index.
    if (c.who >= 0) {
        const Stake& owner = stakes[static_cast<std::size_t>(c.who)];
        EXPECT_EQ(owner.bet, c.bets[static_cast<std::size_t>(c.who)] - c.amount) << c.what;
        EXPECT_EQ(owner.stack, 100 + c.amount) << c.what;
        // The refund has to leave the bet and the contribution by the same amount; otherwise the
        // pots built from the contributions would still hold chips that are back in the stack.
        EXPECT_EQ(owner.contributed, owner.bet + 50) << c.what;
    }
}

// What goes back is the part of the biggest bet above the second biggest: 100 against 60 returns
// 40, and a blind of 10 against 5 returns 5. Two equal biggest bets return nothing, nor does a
// round without bets.
INSTANTIATE_TEST_SUITE_P(
    Rows, Uncalled,
    ::testing::Values(RefundCase{"a bet nobody called", {0, 40, 0}, 1, 40},
                      RefundCase{"the big blind over a folded small blind", {5, 10}, 1, 5},
                      RefundCase{"a raise called in part by an all-in", {100, 60, 0}, 0, 40},
                      RefundCase{"a called bet", {40, 40, 0}, -1, 0},
                      RefundCase{"no bets", {0, 0, 0}, -1, 0}));

// contributed and folded have one entry per player and must be equally long, as the test reads
// both by the same index. amounts and eligible have one entry per pot, the main pot first.
struct PotsCase {
    const char* what;
    std::vector<Chips> contributed;
    std::vector<bool> folded;
    std::vector<Chips> amounts;
    std::vector<std::vector<std::size_t>> eligible;
};

class Pots : public ::testing::TestWithParam<PotsCase> {};

TEST_P(Pots, HoldWhatEachPlayerPutInUpToTheirLevel) {
    const PotsCase& c = GetParam();
    std::vector<Stake> stakes;
    Chips total = 0;
    for (std::size_t i = 0; i < c.contributed.size(); ++i) {
        Stake s;
        s.contributed = c.contributed[i];
        s.folded = c.folded[i];
        // Everybody keeps a chip, even those whose low contribution makes a side pot, so the
        // levels must come from the contributions and not from empty stacks.
        s.stack = 1;
        stakes.push_back(s);
        total += c.contributed[i];
    }
    const auto pots = buildPots(stakes);
    // The sizes have to match before the loop below, which reads the expected lists by the index
    // of the pot.
    ASSERT_EQ(pots.size(), c.amounts.size()) << c.what;
    Chips inPots = 0;
    for (std::size_t k = 0; k < pots.size(); ++k) {
        EXPECT_EQ(pots[k].amount, c.amounts[k]) << c.what << ", pot " << k;
        EXPECT_EQ(pots[k].eligible, c.eligible[k]) << c.what << ", pot " << k;
        inPots += pots[k].amount;
    }
    // Checked apart from the amounts, this catches a pot split that drops or doubles chips.
    EXPECT_EQ(inPots, total) << c.what << ": no chip is lost";
}

// Each level among the players still in takes its slice from everybody. With 50, 120, 300 and 300
// the pots are 4 * 50 = 200, 3 * 70 = 210 and 2 * 180 = 360. A folded player pays in but makes no
// level: with 50, 200, 200 and a folded 120, the second pot is 150 + 150 + 70 = 370, and nothing
// is cut at 120.
INSTANTIATE_TEST_SUITE_P(
    Rows, Pots,
    ::testing::Values(PotsCase{"one pot", {100, 100, 100}, {false, false, false}, {300}, {{0, 1, 2}}},
                      PotsCase{"folded chips stay", {100, 30, 100}, {false, true, false}, {230}, {{0, 2}}},
                      PotsCase{"a short all-in makes a side pot",
                               {50, 200, 200},
                               {false, false, false},
                               {150, 300},
                               {{0, 1, 2}, {1, 2}}},
                      PotsCase{"two all-ins of different stacks",
                               {50, 120, 300, 300},
                               {false, false, false, false},
                               {200, 210, 360},
                               {{0, 1, 2, 3}, {1, 2, 3}, {2, 3}}},
                      PotsCase{"a folded player's chips in every pot up to its level",
                               {50, 200, 200, 120},
                               {false, false, false, true},
                               {200, 370},
                               {{0, 1, 2}, {1, 2}}},
                      PotsCase{"a hand won by a fold", {10, 5}, {false, true}, {15}, {{0}}}));

struct SplitCase {
    Chips amount;
    std::size_t winners;
    std::vector<Chips> shares;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

// The shares come in the order of the winners, so the caller decides by that order who gets the
// odd chips.
TEST_P(Split, GivesTheOddChipsToTheFirstWinners) {
    EXPECT_EQ(split(GetParam().amount, GetParam().winners), GetParam().shares);
}

// 100 among three is 33 each with 1 left, which goes to the first: 34, 33, 33. An amount of 0
// still gives each winner a share of 0, while no winners give an empty list and no division by
// zero.
INSTANTIATE_TEST_SUITE_P(Rows, Split,
                         ::testing::Values(SplitCase{100, 1, {100}}, SplitCase{101, 2, {51, 50}},
                                           SplitCase{100, 3, {34, 33, 33}}, SplitCase{0, 2, {0, 0}},
                                           SplitCase{5, 0, {}}));

}  // namespace
}  // namespace sandbox::dealer
