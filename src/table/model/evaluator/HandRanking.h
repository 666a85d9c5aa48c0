#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>

#include "table/model/cards/CardVocabulary.h"

namespace qx::table {

struct HandCards;
struct HandTables;
struct SevenCardPaths;
class Combination;

// A set of hand categories (Category), one bit each.
class CategorySet {
public:
    constexpr CategorySet(std::initializer_list<int> categories) {
        for (const int c : categories) {
            bits_ |= static_cast<std::uint16_t>(1u << c);
        }
    }
    constexpr bool has(int category) const {
        return Category::isValid(category) && ((bits_ >> category) & 1u) != 0;
    }
    constexpr CategorySet operator|(CategorySet other) const { return CategorySet(bits_ | other.bits_); }

private:
    constexpr explicit CategorySet(unsigned bits) : bits_(static_cast<std::uint16_t>(bits)) {}
    std::uint16_t bits_ = 0;
};

// The ranking of up to seven card values, shared by the evaluator classes. A rank
// set holds rank r (0 two .. 12 ace) as bit r + 1; bit 0 is an ace played low and
// only appears in runs (the wheel is bits 0..4).
struct HandRanking {
    static constexpr int MAX_CARDS = 7;
    static constexpr int MAX_HAND = 5;
    static constexpr std::uint32_t RANK_SET_MASK = 0x3FFF;  // bits 0..13
    static constexpr int FIRST_SHIFT = 14;
    static constexpr int CATEGORY_SHIFT = 28;

    // The categories by what their rank sets hold. Their first set is a run of five
    // ranks:
    static constexpr CategorySet RUNS = {Category::ROYAL_FLUSH, Category::STRAIGHT_FLUSH, Category::STRAIGHT};
    // a run or the five ranks of a flush, which alone order the hands:
    static constexpr CategorySet RUNS_AND_FLUSHES = RUNS | CategorySet{Category::FLUSH};
    // the ranks of the groups of equal ranks (the main ranks), and the second set
    // the pair part of a full house or the kickers:
    static constexpr CategorySet GROUPS = {Category::FOUR_OF_A_KIND, Category::FULL_HOUSE,
                                           Category::THREE_OF_A_KIND, Category::TWO_PAIR, Category::ONE_PAIR};
    // and HIGH_CARD's, the highest ranks.

    // Packed rank sets: (HIGH_CARD - category) << 28 | first rank set << 14 |
    // second rank set, so that a higher value is a stronger hand and equal values
    // equally strong ones. The first set is the run or the flush ranks for
    // RUNS_AND_FLUSHES, the main ranks for the others; the second set is the pair
    // part of a full house or the kickers, 0 for RUNS_AND_FLUSHES and HIGH_CARD.
    static constexpr std::uint32_t pack(int category, std::uint32_t first, std::uint32_t second) {
        return static_cast<std::uint32_t>(Category::HIGH_CARD - category) << CATEGORY_SHIFT |
               first << FIRST_SHIFT | second;
    }
    static constexpr int categoryOf(std::uint32_t packed) {
        return Category::HIGH_CARD - static_cast<int>(packed >> CATEGORY_SHIFT);
    }
    static constexpr bool isRunOrFlush(int category) { return RUNS_AND_FLUSHES.has(category); }

    // The class of the packed rank sets (HandTables): a higher class is a stronger
    // hand, equal classes equally strong ones; 0 is no card at all.
    std::uint32_t strength = 0;
    std::int8_t flushSuit = -1;  // suit with five or more cards, or -1
    // False when a card was hidden (or after a clear): no rank sets, no cards named.
    bool ranked = false;

    std::uint32_t packed() const;
    int type() const { return categoryOf(packed()); }
    std::uint32_t first() const { return (packed() >> FIRST_SHIFT) & RANK_SET_MASK; }
    std::uint32_t second() const { return packed() & RANK_SET_MASK; }
    // The run (RUNS) or the five flush ranks (FLUSH), else 0.
    std::uint32_t flushStraight() const { return isRunOrFlush(type()) ? first() : 0; }
    // The rank sets that order hands of one category: the main ranks and the second
    // ranks for GROUPS; the highest ranks for HIGH_CARD; none for RUNS_AND_FLUSHES.
    int samesCount() const {
        if (!ranked || isRunOrFlush(type())) {
            return 0;
        }
        return type() == Category::HIGH_CARD ? 1 : 2;
    }

    // Ranks only (no cards chosen). A value outside 0..51 counts as hidden.
    // Inline, so that a count known where it is called takes its path there.
    static HandRanking rank(const int* values, int count) {
        return count == MAX_CARDS ? rankSeven(values) : rankOther(values, count);
    }
    static void rank(const int* values, int count, HandRanking& out) { out = rank(values, count); }
    // Ranks and the named cards (at most MAX_CARDS values): what the evaluators use.
    static void evaluate(const int* values, int count, HandRanking& ranking, HandCards& cards);
    // The same as a combination of card values, written in place (a new, unknown
    // one when a card is hidden): what the hold'em and Omaha helpers return.
    static void evaluate(const int* values, int count, Combination& out);
    // The same of pocket cards followed by the board (at most MAX_CARDS in all);
    // defined beside Combination.
    static Combination evaluateHoldem(const int* pocket, int pocketCount, const int* board, int boardCount);
    // The same, written in place into a combination made for the evaluator, of any
    // counts by the general path.
    static void nameHoldem(const int* pocket, int pocketCount, const int* board, int boardCount,
                           Combination& out);
    // The same of two pocket and five board cards, the usual case, which
    // evaluateHoldem picks by a test of the counts often made when it is compiled.
    // Inline, so that the call goes straight to the path chosen for the processor.
    static void nameHoldemSeven(const int* pocket, const int* board, Combination& out) {
        nameSevenPath_.load(std::memory_order_acquire)(sevenTables_.load(std::memory_order_relaxed), pocket,
                                                       board, out);
    }
    // The same of seven values below 64 (52 and above are no cards) packed one a
    // byte, the pocket's two first: for values just read one by one (card models),
    // which a wide read of memory would have to wait for.
    // Defined beside Combination.
    static Combination evaluateHoldemPacked(std::uint64_t values);
    static void nameHoldemSevenPacked(std::uint64_t values, Combination& out) {
        namePackedPath_.load(std::memory_order_acquire)(sevenTables_.load(std::memory_order_relaxed), values,
                                                        out);
    }
    // The strongest set of two of `pocket` (at most six known cards) and three of
    // `board` (three to five known cards), the first enumerated among equals
    // (i < j outer, k < l < m inner); writes the five values in that order.
    static void bestOmahaSet(const int* pocket, int pocketCount, const int* board, int boardCount, int* out);
    // The strongest such set as a combination, written in place (a new one);
    // the cards are named only of that set.
    static void evaluateOmaha(const int* pocket, int pocketCount, const int* board, int boardCount,
                              Combination& out);

private:
    // The two ways of `rank`: seven values, and any other count.
    static HandRanking rankSeven(const int* values) {
        return rankSevenPath_.load(std::memory_order_acquire)(sevenTables_.load(std::memory_order_relaxed),
                                                              values);
    }
    static HandRanking rankOther(const int* values, int count);

    // The seven-card paths, portable or for AVX2 (SevenCardPaths.h), and the tables
    // they are handed. Until the first call, paths that build the tables and ask the
    // processor which to take: so the choice is made once, and the calls test
    // nothing. A path is stored after the tables (release) and read before them
    // (acquire): whoever takes a chosen path finds the tables.
    using RankSevenPath = HandRanking (*)(const HandTables* tables, const int* values);
    using NameSevenPath = void (*)(const HandTables* tables, const int* pocket, const int* board,
                                   Combination& out);
    static std::atomic<RankSevenPath> rankSevenPath_;
    using NamePackedPath = void (*)(const HandTables* tables, std::uint64_t values, Combination& out);
    static std::atomic<NameSevenPath> nameSevenPath_;
    static std::atomic<NamePackedPath> namePackedPath_;
    static std::atomic<const HandTables*> sevenTables_;
    friend struct SevenCardPaths;
};

// The cards an evaluation names: indexes into the evaluated list. Entries past
// the counts are 0, so a reader may copy a fixed number of them.
struct HandCards {
    std::uint8_t combo[HandRanking::MAX_CARDS] = {};
    std::uint8_t comboCount = 0;
    std::uint8_t hand[HandRanking::MAX_CARDS] = {};
    std::uint8_t handCount = 0;
};

}  // namespace qx::table
