#pragma once

#include <cstdint>

namespace qx::table {

struct HandCards;

// The bit-set evaluation of up to seven card values, shared by the evaluator
// classes. A rank set holds rank r (0 two .. 12 ace) as bit r + 1; bit 0 is an ace
// played low and only appears in runs (the wheel is bits 0..4).
struct HandRanking {
    static constexpr int MAX_CARDS = 7;
    static constexpr int MAX_HAND = 5;

    std::uint8_t type = 10;           // category 1..10
    std::int8_t flushSuit = -1;       // suit with five or more cards, or -1
    std::uint16_t flushStraight = 0;  // run (1, 2, 6) or flush ranks (5), else 0
    std::uint16_t sames[2] = {0, 0};  // main ranks, then second ranks or kickers
    std::uint8_t samesCount = 0;      // 2 for 3, 4, 7, 8, 9; 1 for 10; else 0
    bool hidden = false;              // a card was hidden: no cards are named

    // Higher is stronger; equal keys are equally strong hands.
    std::uint32_t strength() const {
        const std::uint32_t first = samesCount == 0 ? flushStraight : sames[0];
        const std::uint32_t second = samesCount == 2 ? sames[1] : 0;
        return (static_cast<std::uint32_t>(10 - type) << 28) | (first << 14) | second;
    }

    // Ranks only (no cards chosen). A value outside 0..51 counts as hidden.
    static HandRanking rank(const int* values, int count) {
        HandRanking out;
        rank(values, count, out);
        return out;
    }
    // The same into an existing object (no repacking of a returned value).
    static void rank(const int* values, int count, HandRanking& out);
    // Ranks and the named cards in one pass (at most MAX_CARDS values): what the
    // evaluators use.
    static void evaluate(const int* values, int count, HandRanking& ranking, HandCards& cards);
    // Strength only, for the Omaha search; suit masks packed 16 bits per suit.
    static std::uint32_t strengthOfMasks(std::uint64_t packedSuits, int count);
    static std::uint64_t packedSuitBit(int value);
    // The strongest set of two of `pocket` (at most six known cards) and three of
    // `board` (three to five known cards), the first enumerated among equals
    // (i < j outer, k < l < m inner); writes the five values in that order.
    static void bestOmahaSet(const int* pocket, int pocketCount, const int* board, int boardCount, int* out);
};

// The cards an evaluation names: indexes into the evaluated list. Entries past
// the counts are 0, so a reader may copy a fixed number of them.
struct HandCards {
    std::uint8_t combo[HandRanking::MAX_CARDS] = {};
    std::uint8_t comboCount = 0;
    std::uint8_t hand[HandRanking::MAX_CARDS] = {};
    std::uint8_t handCount = 0;

    // Combination cards by the category's rules, then the hand cards (combination
    // followed by the highest remaining cards, first in input order among equals).
    static HandCards select(const int* values, int count, const HandRanking& ranking) {
        HandCards out;
        select(values, count, ranking, out);
        return out;
    }
    static void select(const int* values, int count, const HandRanking& ranking, HandCards& out);
};

}  // namespace qx::table
