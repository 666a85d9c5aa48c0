#pragma once

// What the evaluator's two units share, and nothing else includes: the portable
// unit (HandRanking.cpp) and the one compiled for AVX2 (HandRankingAvx2.cpp). The
// helpers have internal linkage, so that each unit keeps a copy built for its own
// processor: an inline function of external linkage built in both would be one
// symbol, and the linker could hand the portable unit the AVX2 build of it. For the
// same reason they use builtins where the standard library has inline templates, and
// read the tables without std::array's members.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "table/model/cards/CardVocabulary.h"
#include "table/model/evaluator/Combination.h"
#include "table/model/evaluator/HandRanking.h"
#include "table/model/evaluator/HandTables.h"
#include "table/model/evaluator/SevenCardPaths.h"

namespace qx::table {

// The evaluator writes a combination's cards in place. Always inlined, so that no
// unit emits (and shares) a copy of its own.
struct CombinationWriter {
    [[gnu::always_inline]] static int* combo(Combination& c) { return c.combo_; }
    [[gnu::always_inline]] static int* hand(Combination& c) { return c.hand_; }
    [[gnu::always_inline]] static void setNamed(Combination& c, int category, unsigned comboCount) {
        c.setNamed(category, comboCount);
    }
    [[gnu::always_inline]] static void setHeader(Combination& c, const Combination::Header& header) {
        c.header_ = header;
    }
};

namespace {

// An entry of a table, read without std::array's operator[] (an inline member both
// units would build): the array is the table's only member.
template <class T, std::size_t N>
[[gnu::always_inline]] inline const T& tableEntry(const std::array<T, N>& table, std::size_t i) {
    return reinterpret_cast<const T(&)[N]>(table)[i];
}
template <class T, std::size_t N>
[[gnu::always_inline]] inline const T* tableStart(const std::array<T, N>& table) {
    return reinterpret_cast<const T(&)[N]>(table);
}

constexpr int SUITS = 4;
constexpr int RANKS = 13;
constexpr int CARDS = SUITS * RANKS;

// Per card value; 52..63 are no cards (their bit is 0, which the repeat test
// catches), so any value below 64 reads inside the tables.
constexpr int CARD_SLOTS = 64;

// Each 7-bit set of input indexes as its indexes, lowest first, one per byte
// (unused bytes 0).
constexpr auto INDEXES_OF = [] {
    std::array<std::uint64_t, 128> table{};
    for (unsigned m = 0; m < 128; ++m) {
        int n = 0;
        for (unsigned i = 0; i < 7; ++i) {
            if ((m >> i) & 1u) {
                table[m] |= std::uint64_t{i} << (8 * n++);
            }
        }
    }
    return table;
}();

// ---------------------------------------------------------------------------
// Seven different known cards: one read of each card's terms, then one read of
// the seven-card tables (or of the flush table by the suit's ranks).

// A card's keys (HandTables::SEVEN_*): the low key in bits 0..15, the middle key
// in 16..31, a nibble per suit counting its cards in 32..47, the high key in
// 48..63, so that each key is a shift or a move away.
constexpr std::uint64_t sevenKeyOf(int v) {
    const int rank = v % RANKS;
    std::uint64_t key = std::uint64_t{1} << (32 + 4 * (v / RANKS));
    if (rank < 4) {
        key |= HandTables::SEVEN_WEIGHT[rank] | std::uint64_t{HandTables::SEVEN_LOW_KEYS} << 16;
    } else if (rank < 8) {
        key |= std::uint64_t{HandTables::SEVEN_WEIGHT[rank - 4]} << 16;
    } else {
        key |= std::uint64_t{HandTables::SEVEN_WEIGHT[rank - 8]} << 48;
    }
    return key;
}

// The first card's keys also start each suit's count at three, so that five
// cards of a suit set the count's top bit.
constexpr std::uint64_t SUIT_COUNT_START = std::uint64_t{0x3333} << 32;
constexpr std::uint64_t SUIT_COUNT_FIVE = std::uint64_t{0x8888} << 32;

// The suit of a key's flush (its count's top bit set, so never 0).
[[gnu::always_inline]] inline int flushSuitOf(std::uint64_t key) {
    return (__builtin_ctzll(key & SUIT_COUNT_FIVE) - 35) >> 2;
}

[[gnu::always_inline]] inline std::uint32_t sevenPlace(const HandTables& t, std::uint64_t key) {
    const auto low = static_cast<std::uint32_t>(key);
    return std::uint32_t{tableEntry(t.sevenLow, low & 0xFFFFu)} +
           std::uint32_t{tableEntry(t.sevenMid, low >> 16)} +
           std::uint32_t{tableEntry(t.sevenHigh, key >> 48)};
}

// A ranking as one word: the strength, then the flush suit and `ranked` in the
// bytes above. A caller gets it in one register.
constexpr std::uint64_t rankingWord(std::uint32_t strength, int flushSuit) {
    static_assert(sizeof(HandRanking) == 8 && offsetof(HandRanking, flushSuit) == 4 &&
                  offsetof(HandRanking, ranked) == 5);
    static_assert(std::endian::native == std::endian::little, "the word's bytes in memory order");
    return std::uint64_t{strength} | std::uint64_t{static_cast<std::uint8_t>(flushSuit)} << 32 |
           std::uint64_t{1} << 40;
}

// The ranking word of seven cards' keys and bits; false for a repeated card or a
// value past the deck (fewer than seven bits).
[[gnu::always_inline]] inline bool rankSevenKeys(const HandTables& t, std::uint64_t key, std::uint64_t cards,
                                                 std::uint64_t& out) {
    if (__builtin_popcountll(cards) != HandRanking::MAX_CARDS) {
        return false;
    }
    if ((key & SUIT_COUNT_FIVE) != 0) [[unlikely]] {
        const int suit = flushSuitOf(key);
        out = rankingWord(tableEntry(t.flush, (cards >> (RANKS * suit)) & HandTables::PLAIN_RANKS), suit);
    } else {
        out = rankingWord(tableEntry(t.sevenClass, sevenPlace(t, key)), -1);
    }
    return true;
}

}  // namespace

}  // namespace qx::table
