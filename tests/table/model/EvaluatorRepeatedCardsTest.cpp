// A server may send the same card twice. The evaluator then gives some answer,
// but it must never read or write past its cards nor name a card it was not given.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "table/model/evaluator/ICombinationHelper.h"

namespace qx::table {
namespace {

struct RepeatedDeal {
    const char* name;
    std::vector<int> pocket;
    std::vector<int> board;
};

void expectNamesOnlyGivenCards(const Combination& combo, const std::vector<int>& all) {
    // Seven is the most cards a hold'em hand has. No particular names or count are asked for, only
    // this bound.
    EXPECT_LE(combo.comboCards().size(), 7u);
    EXPECT_LE(combo.handCards().size(), 7u);
    // Only presence in the input is checked, not how often a card is named.
    for (int card : combo.comboCards()) {
        EXPECT_NE(std::find(all.begin(), all.end(), card), all.end()) << card;
    }
    for (int card : combo.handCards()) {
        EXPECT_NE(std::find(all.begin(), all.end(), card), all.end()) << card;
    }
}

TEST(EvaluatorRepeatedCards, NamedCardsComeFromTheInputAndStayInBounds) {
    // The cases push one rank past four copies, repeat both cards of a pair, and put three copies
    // of card 1 into a five-card flush.
    const RepeatedDeal deals[] = {
        {"seven copies of one card", {12, 12}, {12, 12, 12, 12, 12}},
        {"six copies and a kicker", {12, 12}, {12, 12, 12, 12, 3}},
        {"a pair given twice", {0, 13}, {0, 13, 5, 18, 31}},
        {"a flush with a repeated card", {1, 1}, {3, 5, 7, 9, 1}},
        {"repeated pocket, short board", {40, 40}, {40, 41, 42}},
    };
    HoldemCombinationHelper holdem;
    for (const auto& deal : deals) {
        SCOPED_TRACE(deal.name);
        std::vector<int> all = deal.pocket;
        all.insert(all.end(), deal.board.begin(), deal.board.end());
        expectNamesOnlyGivenCards(holdem.getCombination(deal.pocket, deal.board), all);
    }
}

TEST(EvaluatorRepeatedCards, RandomDealsWithRepeatsAndHiddenCards) {
    std::mt19937 rng(20261227);
    std::uniform_int_distribution<int> card(-1, 51);
    std::uniform_int_distribution<int> few(0, 3);  // a small range makes repeats common
    HoldemCombinationHelper holdem;
    OmahaCombinationHelper omaha;
    for (int i = 0; i < 20000; ++i) {
        const int base = card(rng);
        // Odd rounds draw only base or base + 1, so a whole deal shares at most two values. Even
        // rounds draw each card from the full range, with -1 for a hidden one.
        auto draw = [&] { return i % 2 ? base + few(rng) % 2 : card(rng); };
        std::vector<int> pocket4{draw(), draw(), draw(), draw()};
        std::vector<int> board{draw(), draw(), draw(), draw(), draw()};
        std::vector<int> pocket2{pocket4[0], pocket4[1]};
        // With base 51 a draw can give 52, one past the deck, which the clamp brings back to 51.
        for (auto& c : pocket4)
            c = std::clamp(c, -1, 51);
        for (auto& c : pocket2)
            c = std::clamp(c, -1, 51);
        for (auto& c : board)
            c = std::clamp(c, -1, 51);
        // The two hold'em cards are the first two of the Omaha pocket, so this one list covers the
        // input of both evaluators.
        std::vector<int> all = pocket4;
        all.insert(all.end(), board.begin(), board.end());
        expectNamesOnlyGivenCards(holdem.getCombination(pocket2, board), all);
        expectNamesOnlyGivenCards(omaha.getCombination(pocket4, board), all);
    }
}

}  // namespace
}  // namespace qx::table
