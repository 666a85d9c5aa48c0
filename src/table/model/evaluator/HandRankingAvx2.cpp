// The seven-card paths on x86-64 processors with AVX2: each card one vector add
// of its keys, and the cards named by byte shuffles, without a branch on the
// category (the categories come in no order a predictor could learn). This unit
// alone is compiled for AVX2 (src/table/model/CMakeLists.txt) and is run only
// where SevenCardPaths::avx2() says the processor has it; what it refuses goes
// the general way.
#include <immintrin.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "table/model/evaluator/SevenCardKeys.h"

#if QX_EVALUATOR_AVX2

#if !defined(__AVX2__) || !defined(__BMI__) || !defined(__BMI2__) || !defined(__POPCNT__)
#error "this unit is compiled for AVX2, BMI, BMI2 and POPCNT"
#endif

namespace qx::table {

namespace {

// The same, and the card's place i as bit i in the byte of its rank, by value
// (below 64; past the deck nothing) and place. The first place starts the suit
// counts. The bits are summed, not or-ed: seven bits sum to seven set bits only
// when no two are the same.
struct alignas(32) SevenPlaceTerm {
    std::uint64_t key;
    std::uint64_t bit;
    std::uint8_t placesByRank[16];
};
// A value's terms fill a slot of 256 bytes, so that a slot's offset is a value's
// byte read together with the byte before it (slotAfter).
struct alignas(256) SevenPlaceSlot {
    std::array<SevenPlaceTerm, HandRanking::MAX_CARDS> place;
};
constexpr auto SEVEN_PLACE_TERMS = [] {
    std::array<SevenPlaceSlot, CARD_SLOTS> table{};
    for (int v = 0; v < CARDS; ++v) {
        for (int i = 0; i < HandRanking::MAX_CARDS; ++i) {
            SevenPlaceTerm& term = table[v].place[i];
            term.key = sevenKeyOf(v) + (i == 0 ? SUIT_COUNT_START : 0);
            term.bit = std::uint64_t{1} << v;
            term.placesByRank[v % RANKS] = static_cast<std::uint8_t>(1u << i);
        }
    }
    return table;
}();

// How a category names the cards of its rank slots (HandTables::sevenNaming):
// the slots of the combination, those of them whose every card is named (the
// others name their first card), and where the hand's five cards come from: the
// combination's cards (bytes 0..7) or the kickers' (bytes 8 + slot).
struct alignas(16) SevenShape {
    std::uint8_t whole[16];
    std::uint8_t combo[16];
    std::uint8_t hand[16];
    Combination::Header header;
};
constexpr auto SEVEN_SHAPES = [] {
    struct Shape {
        int category, groups, wholeGroups, comboCount;
    };
    constexpr Shape SHAPES[] = {
        {Category::HIGH_CARD, 1, 0, 1},       {Category::ONE_PAIR, 1, 1, 2}, {Category::TWO_PAIR, 2, 2, 4},
        {Category::THREE_OF_A_KIND, 1, 1, 3}, {Category::STRAIGHT, 5, 0, 5}, {Category::FULL_HOUSE, 2, 2, 5},
        {Category::FOUR_OF_A_KIND, 1, 1, 4},
    };
    std::array<SevenShape, 16> table{};
    for (const Shape& s : SHAPES) {
        SevenShape& out = table[s.category];
        for (int k = 0; k < 16; ++k) {
            out.whole[k] = k < s.wholeGroups ? 0xFF : 0;
            out.combo[k] = k < s.groups ? 0xFF : 0;
            out.hand[k] =
                static_cast<std::uint8_t>(k < s.comboCount            ? k
                                          : k < HandRanking::MAX_HAND ? 8 + s.groups + (k - s.comboCount)
                                                                      : 0x80);
        }
        out.header = {s.category, static_cast<std::uint8_t>(s.comboCount), HandRanking::MAX_HAND};
    }
    return table;
}();

// The place of a byte's one set bit b (b < 7): 1 << b ^ 1 << b >> 2 is a
// different value below 16 for each.
alignas(16) constexpr auto PLACE_OF_BIT = [] {
    std::array<std::uint8_t, 16> table{};
    for (unsigned b = 0; b < 7; ++b) {
        table[((1u << b) ^ (1u << b >> 2)) & 15u] = static_cast<std::uint8_t>(b);
    }
    return table;
}();

[[gnu::always_inline]] inline __m128i load16(const void* from) {
    return _mm_load_si128(static_cast<const __m128i*>(from));
}

// The slot of a value below 64 that follows another in its list. Its low byte and
// the byte before it, the top byte of the value before (0, as that is below 64
// too), read as one word are the value times the slot's size: no shift.
[[gnu::always_inline]] inline const SevenPlaceSlot& slotAfter(const int* value) {
    static_assert(sizeof(SevenPlaceSlot) == 256);
    std::uint16_t offset;
    std::memcpy(&offset, reinterpret_cast<const unsigned char*>(value) - 1, sizeof offset);
    return *reinterpret_cast<const SevenPlaceSlot*>(
        reinterpret_cast<const unsigned char*>(tableStart(SEVEN_PLACE_TERMS)) + offset);
}
[[gnu::always_inline]] inline const SevenPlaceSlot& slotOf(int value) {
    return tableEntry(SEVEN_PLACE_TERMS, static_cast<unsigned>(value));
}
[[gnu::always_inline]] inline __m256i placeTerm(const SevenPlaceSlot& slot, int place) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(&tableEntry(slot.place, place)));
}
// The keys and the bit only.
[[gnu::always_inline]] inline __m128i placeKeys(const SevenPlaceSlot& slot, int place) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(&tableEntry(slot.place, place)));
}

// The same on processors with AVX2: values below 64 tested by one vector test, and
// each card one vector add of its keys and bit.
[[gnu::always_inline]] inline bool rankSevenAvx2(const HandTables& t, const int* values, std::uint64_t& out) {
    const __m128i both = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + 3)));
    const __m128i above = _mm_srli_epi32(both, 6);
    if (!_mm_testz_si128(above, above)) {
        return false;
    }
    const __m128i sum = _mm_add_epi64(
        _mm_add_epi64(
            _mm_add_epi64(placeKeys(slotOf(values[0]), 0), placeKeys(slotAfter(values + 1), 1)),
            _mm_add_epi64(placeKeys(slotAfter(values + 2), 2), placeKeys(slotAfter(values + 3), 3))),
        _mm_add_epi64(_mm_add_epi64(placeKeys(slotAfter(values + 4), 4), placeKeys(slotAfter(values + 5), 5)),
                      placeKeys(slotAfter(values + 6), 6)));
    return rankSevenKeys(t, static_cast<std::uint64_t>(_mm_cvtsi128_si64(sum)),
                         static_cast<std::uint64_t>(_mm_extract_epi64(sum, 1)), out);
}

// The low nibble of each byte. Read from memory (built in registers it takes three
// instructions where a memory operand takes none).
alignas(16) constinit std::uint8_t NIBBLE_MASK[16] = {15, 15, 15, 15, 15, 15, 15, 15,
                                                      15, 15, 15, 15, 15, 15, 15, 15};

[[gnu::always_inline]] inline __m128i lowNibbleMask() {
    const void* mask = NIBBLE_MASK;
    asm("" : "+r"(mask));  // so that the compiler reads it and builds no copy
    return _mm_load_si128(static_cast<const __m128i*>(mask));
}

// Cards in the low byte i of `values` (i < 7) whose bit `set` holds (value v is bit v).
[[gnu::always_inline]] inline unsigned placesIn(__m128i values, std::uint64_t set) {
    alignas(16) static constexpr std::uint8_t BIT_OF[16] = {1, 2, 4, 8, 16, 32, 64, 128,
                                                            1, 2, 4, 8, 16, 32, 64, 128};
    const __m128i lowNibbles = lowNibbleMask();
    // The byte of the value's bit, then the bit in it (the word shift's bits from
    // the next byte are masked away; a value below 64 leaves bit 3 clear).
    const __m128i byte = _mm_shuffle_epi8(_mm_cvtsi64_si128(static_cast<long long>(set)),
                                          _mm_and_si128(_mm_srli_epi16(values, 3), lowNibbles));
    const __m128i bit = _mm_shuffle_epi8(load16(BIT_OF), _mm_and_si128(values, lowNibbles));
    const __m128i out = _mm_cmpeq_epi8(_mm_and_si128(byte, bit), _mm_setzero_si128());
    return ~static_cast<unsigned>(_mm_movemask_epi8(out)) & ((1u << HandRanking::MAX_CARDS) - 1);
}

// A flush of seven different known cards: the five cards of its suit that the
// flush or straight flush names, in input order, are the combination and the hand.
[[gnu::always_inline]] inline void nameSevenFlush(const HandTables& t, __m128i values, std::uint64_t cards,
                                                  std::uint64_t key, Combination& out) {
    const int suit = flushSuitOf(key);
    const std::uint32_t named = tableEntry(t.flushNamed, (cards >> (RANKS * suit)) & HandTables::PLAIN_RANKS);
    const std::uint64_t chosen = std::uint64_t{named & HandTables::PLAIN_RANKS} << (RANKS * suit);
    const unsigned places = placesIn(values, chosen);
    const __m128i comboValues = _mm_shuffle_epi8(
        values, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&tableEntry(INDEXES_OF, places))));
    const __m256i ints = _mm256_cvtepu8_epi32(comboValues);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(CombinationWriter::combo(out)), ints);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(CombinationWriter::hand(out)), ints);
    CombinationWriter::setHeader(out, {static_cast<int>(named >> HandTables::FLUSH_NAMED_CATEGORY_SHIFT),
                                       HandRanking::MAX_HAND, HandRanking::MAX_HAND});
}

// Seven values below 64, one a byte of `values` in input order, and the sum of
// their place terms; false (nothing written) for a repeated card, and where input
// order chooses two of three.
[[gnu::always_inline]] inline bool nameSevenOf(const HandTables& t, __m128i values, __m256i sum,
                                               Combination& out) {
    const __m128i keys = _mm256_castsi256_si128(sum);
    const auto key = static_cast<std::uint64_t>(_mm_cvtsi128_si64(keys));
    const auto cards = static_cast<std::uint64_t>(_mm_extract_epi64(keys, 1));
    if (_mm_popcnt_u64(cards) != HandRanking::MAX_CARDS) [[unlikely]] {
        return false;
    }
    if ((key & SUIT_COUNT_FIVE) != 0) [[unlikely]] {
        nameSevenFlush(t, values, cards, key, out);
        return true;
    }
    const std::uint32_t naming = tableEntry(t.sevenNaming, sevenPlace(t, key));
    if ((naming & HandTables::SEVEN_BY_ORDER) != 0) [[unlikely]] {
        return false;
    }
    // The rank of each slot as a byte, then the places holding that rank.
    const __m128i lowNibbles = lowNibbleMask();
    const __m128i word = _mm_cvtsi32_si128(static_cast<int>(naming));
    const __m128i slots = _mm_and_si128(_mm_unpacklo_epi8(word, _mm_srli_epi16(word, 4)), lowNibbles);
    const __m128i places = _mm_shuffle_epi8(_mm256_extracti128_si256(sum, 1), slots);
    const __m128i firstPlace = _mm_and_si128(places, _mm_sub_epi8(_mm_setzero_si128(), places));
    const SevenShape& shape = tableEntry(SEVEN_SHAPES, naming >> HandTables::SEVEN_CATEGORY_SHIFT);
    const __m128i taken = _mm_or_si128(firstPlace, _mm_and_si128(places, load16(shape.whole)));
    // The places of a slot are apart from every other's: their sum is their union.
    const auto comboPlaces = static_cast<unsigned>(
        _mm_cvtsi128_si32(_mm_sad_epu8(_mm_and_si128(taken, load16(shape.combo)), _mm_setzero_si128())));
    const __m128i comboValues = _mm_shuffle_epi8(
        values, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&tableEntry(INDEXES_OF, comboPlaces))));
    // A kicker slot takes one card: the index of its one place.
    const __m128i kickerIndexes =
        _mm_shuffle_epi8(load16(tableStart(PLACE_OF_BIT)),
                         _mm_and_si128(_mm_xor_si128(taken, _mm_srli_epi16(taken, 2)), lowNibbles));
    const __m128i kickerValues = _mm_shuffle_epi8(values, kickerIndexes);
    const __m128i hand = _mm_shuffle_epi8(_mm_unpacklo_epi64(comboValues, kickerValues), load16(shape.hand));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(CombinationWriter::combo(out)),
                        _mm256_cvtepu8_epi32(comboValues));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(CombinationWriter::hand(out)), _mm256_cvtepu8_epi32(hand));
    CombinationWriter::setHeader(out, shape.header);
    return true;
}

// Two pocket cards and five board cards; false (nothing written) for a hidden,
// unknown or repeated card, and where input order chooses two of three.
[[gnu::always_inline]] inline bool nameSeven(const HandTables& t, const int* pocket, const int* board,
                                             Combination& out) {
    const __m128i front = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pocket)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(board)));
    const __m128i back = _mm_loadu_si128(reinterpret_cast<const __m128i*>(board + 1));  // board 1..4
    const __m128i both = _mm_or_si128(front, back);
    if (!_mm_testz_si128(_mm_srli_epi32(both, 6), _mm_srli_epi32(both, 6))) {
        return false;
    }
    // Every value is below 64 from here.
    const __m128i values = _mm_or_si128(
        _mm_shuffle_epi8(front, _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)),
        _mm_shuffle_epi8(back, _mm_setr_epi8(-1, -1, -1, -1, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1)));
    const __m256i t01 =
        _mm256_add_epi64(placeTerm(slotOf(pocket[0]), 0), placeTerm(slotAfter(pocket + 1), 1));
    const __m256i t23 = _mm256_add_epi64(placeTerm(slotOf(board[0]), 2), placeTerm(slotAfter(board + 1), 3));
    const __m256i t45 =
        _mm256_add_epi64(placeTerm(slotAfter(board + 2), 4), placeTerm(slotAfter(board + 3), 5));
    const __m256i sum = _mm256_add_epi64(_mm256_add_epi64(t01, t23),
                                         _mm256_add_epi64(t45, placeTerm(slotAfter(board + 4), 6)));
    return nameSevenOf(t, values, sum, out);
}

// The slot of the value in byte i of packed values, as the byte times the slot's size.
[[gnu::always_inline]] inline const SevenPlaceSlot& packedSlot(std::uint64_t values, int i) {
    const std::uint64_t offset = (i == 0 ? values << 8 : values >> (8 * i - 8)) & 0xFF00u;
    return *reinterpret_cast<const SevenPlaceSlot*>(
        reinterpret_cast<const unsigned char*>(tableStart(SEVEN_PLACE_TERMS)) + offset);
}

// The same of seven values below 64 packed one a byte: nothing read but the tables.
[[gnu::always_inline]] inline bool nameSevenPacked(const HandTables& t, std::uint64_t values,
                                                   Combination& out) {
    const __m256i t01 =
        _mm256_add_epi64(placeTerm(packedSlot(values, 0), 0), placeTerm(packedSlot(values, 1), 1));
    const __m256i t23 =
        _mm256_add_epi64(placeTerm(packedSlot(values, 2), 2), placeTerm(packedSlot(values, 3), 3));
    const __m256i t45 =
        _mm256_add_epi64(placeTerm(packedSlot(values, 4), 4), placeTerm(packedSlot(values, 5), 5));
    const __m256i sum = _mm256_add_epi64(_mm256_add_epi64(t01, t23),
                                         _mm256_add_epi64(t45, placeTerm(packedSlot(values, 6), 6)));
    const __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(values & 0x00FFFFFFFFFFFFFFu));
    return nameSevenOf(t, bytes, sum, out);
}
}  // namespace

// Returned by value, so that the path writes no memory: the ranking fits a
// register. What it refuses is a tail call, so that this path saves no registers.
HandRanking SevenCardPaths::rankAvx2(const HandTables* tables, const int* values) {
    std::uint64_t word;
    if (rankSevenAvx2(*tables, values, word)) [[likely]] {
        return __builtin_bit_cast(HandRanking, word);  // the builtin: no template of the library built here
    }
    return rankRefused(tables, values);
}

void SevenCardPaths::nameAvx2(const HandTables* tables, const int* pocket, const int* board,
                              Combination& out) {
    if (nameSeven(*tables, pocket, board, out)) [[likely]] {
        return;
    }
    nameRefused(tables, pocket, board, out);
}

void SevenCardPaths::namePackedAvx2(const HandTables* tables, std::uint64_t values, Combination& out) {
    if (nameSevenPacked(*tables, values, out)) [[likely]] {
        return;
    }
    namePackedRefused(tables, values, out);
}

}  // namespace qx::table

#else

namespace qx::table {

// No AVX2 unit for this processor: never chosen, and the portable paths for the tests.
HandRanking SevenCardPaths::rankAvx2(const HandTables* tables, const int* values) {
    return rankPortably(tables, values);
}

void SevenCardPaths::nameAvx2(const HandTables* tables, const int* pocket, const int* board,
                              Combination& out) {
    namePortably(tables, pocket, board, out);
}

void SevenCardPaths::namePackedAvx2(const HandTables* tables, std::uint64_t values, Combination& out) {
    namePackedPortably(tables, values, out);
}

}  // namespace qx::table

#endif
