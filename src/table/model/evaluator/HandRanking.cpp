#include "table/model/evaluator/HandRanking.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>

#include "table/model/evaluator/Combination.h"
#include "table/model/evaluator/HandTables.h"
#include "table/model/evaluator/SevenCardKeys.h"

// The hot functions are built twice on x86-64 Linux by GCC: for the baseline and
// for x86-64-v3 (fast bit-count and bit-scan instructions), and the loader picks
// what the processor runs. Other targets (phones) and compilers build them once.
// Never under AddressSanitizer, whose start-up runs after the loader's choice;
// clang 14 tells of it only through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QX_EVALUATOR_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QX_EVALUATOR_ASAN 1
#endif
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(QX_EVALUATOR_ASAN)
#define QX_EVALUATOR_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define QX_EVALUATOR_CLONES
#endif

namespace qx::table {

namespace {

constexpr std::uint32_t ACE_BIT = 1u << RANKS;

// The suits whose count (a byte each, below 128) reaches n, as the top bit of
// their byte.
constexpr std::uint32_t suitsWithAtLeast(std::uint32_t counts, unsigned n) {
    return (counts + 0x01010101u * (0x80u - n)) & 0x80808080u;
}

// Key weight in the half of the card's rank (the low key, or the high key from
// HIGH_KEY_SHIFT), and one in the byte of its suit (from SUIT_COUNTS_SHIFT): summed
// over the cards.
constexpr int HIGH_KEY_SHIFT = 16;
constexpr int SUIT_COUNTS_SHIFT = 32;
constexpr std::uint64_t KEY_MASK = 0xFFFF;
constexpr auto CARD_ADD = [] {
    std::array<std::uint64_t, CARD_SLOTS> table{};
    for (int v = 0; v < CARDS; ++v) {
        const int rank = v % RANKS;
        const std::uint64_t weight = HandTables::KEY_WEIGHT[rank];
        table[v] = (rank < HandTables::LOW_RANKS ? weight : weight << HIGH_KEY_SHIFT) |
                   std::uint64_t{1} << (SUIT_COUNTS_SHIFT + 8 * (v / RANKS));
    }
    return table;
}();

// The `byCounts` entry of summed keys (CARD_ADD).
[[gnu::always_inline]] inline std::uint32_t byCountsEntry(const HandTables& tables, std::uint64_t sum) {
    return tables
        .byCounts[tables.lowBase[sum & KEY_MASK] + tables.highIndex[(sum >> HIGH_KEY_SHIFT) & KEY_MASK]];
}

// The suits of summed keys (CARD_ADD) with five cards or more, as the top bit of
// their byte.
constexpr std::uint32_t flushSuitsOf(std::uint64_t sum) {
    return suitsWithAtLeast(static_cast<std::uint32_t>(sum >> SUIT_COUNTS_SHIFT), HandRanking::MAX_HAND);
}

// The rank bit r + 1 in the 16-bit lane of the suit: or-ed over the cards.
constexpr auto CARD_BIT = [] {
    std::array<std::uint64_t, CARD_SLOTS> table{};
    for (int v = 0; v < CARDS; ++v) {
        table[v] = (std::uint64_t{2} << (v % RANKS)) << (16 * (v / RANKS));
    }
    return table;
}();

// The rank bit r + 1, where the card's input index is noted.
constexpr auto CARD_RANK_SLOT = [] {
    std::array<std::uint8_t, CARD_SLOTS> table{};
    table.fill(15);
    for (int v = 0; v < CARDS; ++v) {
        table[v] = static_cast<std::uint8_t>(v % RANKS + 1);
    }
    return table;
}();

// Rank and suit by value, for the hot paths (a division by 13 costs several
// instructions); only for known values.
constexpr auto RANK_OF = [] {
    std::array<std::uint8_t, CARD_SLOTS> table{};
    for (int v = 0; v < CARDS; ++v) {
        table[v] = static_cast<std::uint8_t>(v % RANKS);
    }
    return table;
}();
constexpr auto SUIT_OF = [] {
    std::array<std::uint8_t, CARD_SLOTS> table{};
    for (int v = 0; v < CARDS; ++v) {
        table[v] = static_cast<std::uint8_t>(v / RANKS);
    }
    return table;
}();

constexpr int rankOf(int value) {
    return value % RANKS;
}
constexpr int suitOf(int value) {
    return value / RANKS;
}
// The card's rank set bit, with bit 0 as well for an ace.
constexpr std::uint32_t rankBits(int value) {
    return (2u << rankOf(value)) | (rankOf(value) == Rank::ACE ? 1u : 0u);
}

// mask must not be 0 (the builtins skip the zero test std::countl_zero makes).
inline int highBit(std::uint32_t mask) {
    return 31 - __builtin_clz(mask);
}
inline int lowBit(std::uint32_t mask) {
    return __builtin_ctz(mask);
}
inline std::uint32_t lowestBitOf(std::uint32_t mask) {
    return mask & (0u - mask);
}

// ---------------------------------------------------------------------------
// Five to seven different known cards: one pass over the cards, one table read.

struct Tally {
    std::uint64_t sum = 0;
    std::uint64_t bits = 0;
    std::uint8_t byRank[16];  // input index bits by rank bit; slot 0 is the low ace

    Tally() {
        // Two scalar stores, not one vector store: the byte updates that follow
        // could not be forwarded from a vector store and would wait for it.
        const std::uint64_t zero = 0;
        std::memcpy(byRank, &zero, sizeof zero);
        asm("" ::: "memory");  // keeps the compiler from merging the two
        std::memcpy(byRank + 8, &zero, sizeof zero);
    }
};

// False (the tally unusable) for a hidden, unknown or repeated card.
template <int N, bool Indexes>
[[gnu::always_inline]] inline bool tally(const int* values, Tally& t) {
    // One pass, reading each value once as a scalar (the values were often just
    // stored one by one, and a wider load would wait for those stores to retire),
    // and one test at the end: a value past the tables sets every bit, so the
    // count of different cards fails. The sums stay in registers until then.
    unsigned all = 0;
    std::uint64_t sum = 0;
    std::uint64_t bits = 0;
    for (int i = 0; i < N; ++i) {
        const auto v = static_cast<unsigned>(values[i]);
        all |= v;
        const unsigned slot = v & (CARD_SLOTS - 1);
        sum += CARD_ADD[slot];
        bits |= CARD_BIT[slot];
        if constexpr (Indexes) {
            t.byRank[CARD_RANK_SLOT[slot]] |= static_cast<std::uint8_t>(1u << i);
        }
        // Each card's terms taken in as they come: hoisted ahead, the loads of all
        // seven cards would not fit the registers.
        asm("" : "+r"(sum), "+r"(bits));
    }
    bits |= std::uint64_t{0} - static_cast<std::uint64_t>(all >= CARD_SLOTS);
    t.sum = sum;
    t.bits = bits;
    return std::popcount(bits) == N;
}

// The class of a tallied hand.
[[gnu::always_inline]] inline std::uint32_t classOfTally(const HandTables& tables, const Tally& t,
                                                         int& flushSuit) {
    const std::uint32_t flushBytes = flushSuitsOf(t.sum);
    if (flushBytes != 0) [[unlikely]] {
        flushSuit = lowBit(flushBytes) >> 3;
        return tables.flush[(t.bits >> (16 * flushSuit + 1)) & HandTables::PLAIN_RANKS];
    }
    flushSuit = -1;
    return byCountsEntry(tables, t.sum) & HandTables::CLASS_MASK;
}

// The cards of `suit` whose rank bits meet `ranks` (a low ace counts as the ace).
inline std::uint32_t suitedCards(const int* values, int count, int suit, std::uint32_t ranks) {
    std::uint32_t mask = 0;
    for (int i = 0; i < count; ++i) {
        const bool use = suitOf(values[i]) == suit && (rankBits(values[i]) & ranks) != 0;
        mask |= static_cast<std::uint32_t>(use) << i;
    }
    return mask;
}

// The two lowest bits of a mask.
inline std::uint32_t lowestTwo(std::uint32_t mask) {
    const std::uint32_t rest = mask & (mask - 1);
    return mask ^ (rest & (rest - 1));
}

// The lowest set bit's index of a byte, 0 for none.
constexpr auto LOWEST_INDEX = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned m = 1; m < 256; ++m) {
        table[m] = static_cast<std::uint8_t>(std::countr_zero(m));
    }
    return table;
}();

// The named cards of five to seven different cards, chosen from the strength: the
// combination as input index bits, and the kicker ranks (one card each, the first
// in input order, highest rank first). Always five hand cards.
struct Choice {
    std::uint32_t combo = 0;
    std::uint32_t kickers = 0;
};

[[gnu::always_inline]] inline Choice chooseCards(const int* values, int count, std::uint32_t strength,
                                                 int flushSuit, Tally& t) {
    const int category = HandRanking::categoryOf(strength);
    const std::uint32_t first = (strength >> HandRanking::FIRST_SHIFT) & HandRanking::RANK_SET_MASK;
    const std::uint32_t second = strength & HandRanking::RANK_SET_MASK;
    std::uint8_t* byRank = t.byRank;
    Choice c;
    if (flushSuit >= 0) [[unlikely]] {
        c.combo = suitedCards(values, count, flushSuit, first);
    } else if (category == Category::STRAIGHT) [[unlikely]] {
        // The first card of each of the five ranks.
        byRank[0] = byRank[RANKS];
        const int low = lowBit(first);
        for (int k = 0; k < HandRanking::MAX_HAND; ++k) {
            c.combo |= lowestBitOf(byRank[low + k]);
        }
        byRank[0] = 0;  // no kicker slot
    } else {
        // Every card of the main ranks (one or two), and the first two of the pair
        // part of a full house (it may have three cards). A high card's top rank
        // has one card. Chosen by masks, not branches: the categories come in no
        // order a predictor could learn.
        const std::uint32_t topBit = 1u << highBit(first);
        const std::uint32_t highCard = 0u - static_cast<std::uint32_t>(category == Category::HIGH_CARD);
        const std::uint32_t fullHouse = 0u - static_cast<std::uint32_t>(category == Category::FULL_HOUSE);
        const std::uint32_t main = first & (topBit | ~highCard);
        c.combo = byRank[highBit(main)] | byRank[lowBit(main)] |
                  (lowestTwo(byRank[lowBit(second | ACE_BIT)]) & fullHouse);
        c.kickers = ((first ^ topBit) & highCard) | (second & ~fullHouse);
    }
    return c;
}

// The input indexes of up to four kickers, highest first, one per byte; slot 0
// holds no card, so a spent set gives index 0, past the hand.
[[gnu::always_inline]] inline std::uint64_t kickerIndexes(std::uint32_t kickers, const Tally& t) {
    std::uint64_t indexes = 0;
    for (int k = 0; k < HandRanking::MAX_HAND - 1; ++k) {
        const int bit = highBit(kickers | 1u);
        indexes |= std::uint64_t{LOWEST_INDEX[t.byRank[bit]]} << (8 * k);
        kickers &= ~(1u << bit);
    }
    return indexes;
}

[[gnu::always_inline]] inline void writeIndexes(const Choice& c, const Tally& t, HandCards& cards) {
    const std::uint64_t combo = INDEXES_OF[c.combo];
    const auto comboCount = static_cast<unsigned>(std::popcount(c.combo));
    const std::uint64_t hand = combo | kickerIndexes(c.kickers, t) << (8 * comboCount);
    for (int i = 0; i < HandRanking::MAX_CARDS; ++i) {
        cards.combo[i] = static_cast<std::uint8_t>(combo >> (8 * i));
        cards.hand[i] = static_cast<std::uint8_t>(hand >> (8 * i));
    }
    cards.comboCount = static_cast<std::uint8_t>(comboCount);
    cards.handCount = HandRanking::MAX_HAND;
}

// The same as card values: the combination, and the hand (the combination, then
// the kickers). `hand` has room for a full set of four kickers after five cards
// (Combination::HAND_ROOM): a spent set writes past the five, where nothing is read.
[[gnu::always_inline]] inline unsigned writeValues(const int* values, const Choice& c, const Tally& t,
                                                   int* combo, int* hand) {
    const std::uint64_t indexes = INDEXES_OF[c.combo];
    const auto comboCount = static_cast<unsigned>(std::popcount(c.combo));
    for (int i = 0; i < HandRanking::MAX_HAND; ++i) {
        const int v = values[(indexes >> (8 * i)) & 0xFFu];
        combo[i] = v;
        hand[i] = v;
    }
    int* next = hand + comboCount;
    std::uint32_t kickers = c.kickers;
    for (int k = 0; k < HandRanking::MAX_HAND - 1; ++k) {
        const int bit = highBit(kickers | 1u);
        next[k] = values[LOWEST_INDEX[t.byRank[bit]]];
        kickers &= ~(1u << bit);
    }
    return comboCount;
}

// ---------------------------------------------------------------------------
// The rules read step by step, for what the tables do not cover: fewer than five
// cards, a hidden card, the same card given twice (a faulty deal).

void rankLiterally(const int* values, int count, HandRanking& out) {
    out = HandRanking();
    for (int i = 0; i < count; ++i) {
        if (!isKnownCard(values[i])) {
            return;  // a high card, nothing ranked
        }
    }
    int counts[RANKS] = {};
    std::uint32_t suitRanks[SUITS] = {};
    for (int i = 0; i < count; ++i) {
        ++counts[rankOf(values[i])];
        suitRanks[suitOf(values[i])] |= rankBits(values[i]);
    }
    for (int s = 0; s < SUITS; ++s) {
        if (std::popcount(suitRanks[s] & ~1u) >= HandRanking::MAX_HAND) {
            out.flushSuit = static_cast<std::int8_t>(s);
        }
    }
    out.strength = HandTables::get().classOf(
        rankByRules(counts, out.flushSuit >= 0 ? suitRanks[out.flushSuit] : 0, count));
    out.ranked = true;
}

void nameLiterally(const int* values, int count, const HandRanking& ranking, HandCards& out) {
    out = HandCards();
    if (!ranking.ranked || count <= 0) {
        return;
    }
    const int category = ranking.type();
    const std::uint32_t first = ranking.first();
    const std::uint32_t second = ranking.second();
    std::uint32_t taken = 0;  // bit per input index
    unsigned combo = 0;
    auto take = [&](int i) {
        out.combo[combo++] = static_cast<std::uint8_t>(i);
        taken |= 1u << i;
    };
    std::uint32_t runLeft = first;
    int pairTaken = 0;
    for (int i = 0; i < count; ++i) {
        const int v = values[i];
        const std::uint32_t bit = 2u << rankOf(v);
        switch (category) {
            case Category::ROYAL_FLUSH:
            case Category::STRAIGHT_FLUSH:
            case Category::FLUSH:
                if (suitOf(v) == ranking.flushSuit && (rankBits(v) & first) != 0) {
                    take(i);
                }
                break;
            case Category::STRAIGHT:
                if ((runLeft & bit) != 0) {
                    runLeft &= ~bit;
                    take(i);
                } else if (rankOf(v) == Rank::ACE && (runLeft & 1u) != 0) {
                    runLeft &= ~1u;
                    take(i);
                }
                break;
            case Category::FULL_HOUSE:
                if (bit == first) {
                    take(i);
                } else if (bit == second && pairTaken < 2) {
                    ++pairTaken;
                    take(i);
                }
                break;
            case Category::HIGH_CARD:
                break;
            default:
                if ((bit & first) != 0) {
                    take(i);
                }
                break;
        }
    }
    // The highest card not yet named, the first in input order among equals.
    auto highestFree = [&] {
        int best = -1;
        for (int i = 0; i < count; ++i) {
            if ((taken & (1u << i)) == 0 && (best < 0 || rankOf(values[i]) > rankOf(values[best]))) {
                best = i;
            }
        }
        return best;
    };
    if (combo == 0) {
        take(highestFree());
    }
    out.comboCount = static_cast<std::uint8_t>(combo);
    std::copy(out.combo, out.combo + combo, out.hand);
    unsigned hand = combo;
    for (int next = highestFree(); hand < HandRanking::MAX_HAND && next >= 0; next = highestFree()) {
        out.hand[hand++] = static_cast<std::uint8_t>(next);
        taken |= 1u << next;
    }
    out.handCount = static_cast<std::uint8_t>(hand);
}

// The Omaha search with a repeated card: every set by the rules, strictly
// stronger replacing the best so far.
void bestSetByRules(const int* p, int np, const int* b, int nb, int* out) {
    std::uint32_t best = 0;
    bool any = false;
    for (int i = 0; i < np; ++i) {
        for (int j = i + 1; j < np; ++j) {
            for (int k = 0; k < nb; ++k) {
                for (int l = k + 1; l < nb; ++l) {
                    for (int m = l + 1; m < nb; ++m) {
                        const int set[5] = {p[i], p[j], b[k], b[l], b[m]};
                        HandRanking r;
                        rankLiterally(set, 5, r);
                        if (!any || r.strength > best) {
                            any = true;
                            best = r.strength;
                            std::copy(set, set + 5, out);
                        }
                    }
                }
            }
        }
    }
}

template <int N, bool Name>
[[gnu::always_inline]] inline bool byTables(const int* values, HandRanking& ranking, HandCards* cards) {
    Tally t;
    if (!tally<N, Name>(values, t)) {
        return false;
    }
    int flushSuit;
    const HandTables& tables = HandTables::get();
    ranking.strength = classOfTally(tables, t, flushSuit);
    ranking.flushSuit = static_cast<std::int8_t>(flushSuit);
    ranking.ranked = true;
    if constexpr (Name) {
        writeIndexes(chooseCards(values, N, tables.strengthOf[ranking.strength], flushSuit, t), t, *cards);
    }
    return true;
}

template <bool Name>
[[gnu::always_inline]] inline bool byTables(const int* values, int count, HandRanking& ranking,
                                            HandCards* cards) {
    switch (count) {
        case 7:
            return byTables<7, Name>(values, ranking, cards);
        case 6:
            return byTables<6, Name>(values, ranking, cards);
        case 5:
            return byTables<5, Name>(values, ranking, cards);
        default:
            return false;
    }
}

// The board triples of NB cards in enumeration order (k < l < m).
template <int NB>
constexpr auto TRIPLES = [] {
    std::array<std::array<std::uint8_t, 3>, NB*(NB - 1) * (NB - 2) / 6> out{};
    int t = 0;
    for (int k = 0; k < NB; ++k) {
        for (int l = k + 1; l < NB; ++l) {
            for (int m = l + 1; m < NB; ++m, ++t) {
                out[t] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(l),
                          static_cast<std::uint8_t>(m)};
            }
        }
    }
    return out;
}();

// The pairs of four pocket cards in enumeration order (i < j).
constexpr std::array<std::array<std::uint8_t, 2>, 6> FOUR_POCKET_PAIRS = {
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

// The search of four pocket cards on a board of three or four: six reads of the
// class table per triple, which stays in the second-level cache, cost less than
// sorting the pocket for one read per triple of the larger table below (measured:
// 67 against 85 ns on four board cards). Gives the key of the best set as that
// one does.
template <int NT>
[[gnu::always_inline]] inline std::uint32_t bestKeyOfFourByPairs(const HandTables& tables, const int* p,
                                                                 const std::uint16_t* const* tripleRow) {
    unsigned pairIndex[6];
    for (int q = 0; q < 6; ++q) {
        const auto [i, j] = FOUR_POCKET_PAIRS[q];
        pairIndex[q] =
            tables
                .pairIndex[RANK_OF[static_cast<unsigned>(p[i])] * 13 + RANK_OF[static_cast<unsigned>(p[j])]];
    }
    std::uint32_t even = 0;
    std::uint32_t odd = 0;
    for (int t = 0; t < NT; ++t) {
        const std::uint16_t* row = tripleRow[t];
        for (int q = 0; q < 6; ++q) {
            const std::uint32_t key =
                (std::uint32_t{row[pairIndex[q]]} << 8) | static_cast<std::uint32_t>(255 - (q * 16 + t));
            if (q % 2 == 0) {
                even = std::max(even, key);
            } else {
                odd = std::max(odd, key);
            }
        }
    }
    return std::max(even, odd);
}

// The enumeration place q of the pair of input places i and j (i < j or i > j).
constexpr auto FOUR_POCKET_PAIR_OF = [] {
    std::array<std::uint8_t, 16> table{};
    for (std::uint8_t q = 0; q < 6; ++q) {
        const auto [i, j] = FOUR_POCKET_PAIRS[q];
        table[i * 4 + j] = table[j * 4 + i] = q;
    }
    return table;
}();

// By the input places of four sorted cards (two bits each, the first sorted
// lowest): the enumeration place of each pair of sorted places, one a byte.
constexpr auto FOUR_POCKET_ORDER = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned code = 0; code < 256; ++code) {
        for (int s = 0; s < 6; ++s) {
            const auto [a, b] = FOUR_POCKET_PAIRS[s];
            const unsigned i = (code >> (2 * a)) & 3u;
            const unsigned j = (code >> (2 * b)) & 3u;
            table[code] |= std::uint64_t{FOUR_POCKET_PAIR_OF[i * 4 + j]} << (8 * s);
        }
    }
    return table;
}();

// By sorted place k and rank r, what the card adds to the pocket's index
// (HandTables::pocketIndex).
constexpr auto POCKET_INDEX_TERM = [] {
    std::array<std::uint16_t, 4 * 16> table{};
    for (int r = 0; r < 13; ++r) {
        table[0 * 16 + r] = static_cast<std::uint16_t>(HandTables::pocketIndex(r, 0, 0, 0));
        table[1 * 16 + r] = static_cast<std::uint16_t>(HandTables::pocketIndex(0, r, 0, 0));
        table[2 * 16 + r] = static_cast<std::uint16_t>(HandTables::pocketIndex(0, 0, r, 0));
        table[3 * 16 + r] = static_cast<std::uint16_t>(HandTables::pocketIndex(0, 0, 0, r));
    }
    return table;
}();

// The search of four pocket cards on a full board when no set can be a flush,
// the usual case: one read per board triple of the best pair with it
// (HandTables::OmahaFour).
// Gives the key of the best set as below, but with the place of pair q and
// triple t as 16 q + t, which a shift and a mask take apart.
template <int NT>
[[gnu::always_inline]] inline std::uint32_t bestKeyOfFour(const HandTables::OmahaFour& four, const int* p,
                                                          const unsigned* tripleIndex) {
    // Each card sorted by its rank and then its input place (so a rank's first
    // sorted card is its first in the input): its sorted place is the count of
    // cards below it, by compares and no branch (the deals come in no order a
    // predictor could learn).
    unsigned rank[4];
    unsigned c[4];
    for (unsigned i = 0; i < 4; ++i) {
        rank[i] = RANK_OF[static_cast<unsigned>(p[i])];
        c[i] = rank[i] << 2 | i;
    }
    unsigned place[4] = {};
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const unsigned below = static_cast<unsigned>(c[i] < c[j]);
            place[j] += below;
            place[i] += below ^ 1u;
        }
    }
    unsigned code = 0;
    unsigned pocket = 0;
    for (unsigned i = 0; i < 4; ++i) {
        code |= i << (2 * place[i]);
        pocket += POCKET_INDEX_TERM[place[i] * 16 + rank[i]];
    }
    const std::uint16_t* row = four.best.data() + std::size_t{pocket} * HandTables::RANK_TRIPLES;
    // By a sorted pair's place, 255 - 16 q for its enumeration place q (no byte
    // borrows: 16 q is at most 80).
    const std::uint64_t pairPlace = 0xFFFFFFFFFFFFu - FOUR_POCKET_ORDER[code] * 16;
    std::uint32_t even = 0;
    std::uint32_t odd = 0;
    for (int t = 0; t < NT; ++t) {
        const std::uint32_t entry = row[tripleIndex[t]];
        const std::uint32_t key =
            (entry >> HandTables::OmahaFour::SET_SHIFT) << 8 |
            ((static_cast<std::uint32_t>(pairPlace >> (8 * (entry & HandTables::OmahaFour::PAIR_MASK))) &
              0xFFu) -
             static_cast<std::uint32_t>(t));
        if (t % 2 == 0) {
            even = std::max(even, key);
        } else {
            odd = std::max(odd, key);
        }
    }
    const std::uint32_t key = std::max(even, odd);
    return std::uint32_t{four.classOfSet[key >> 8]} << 8 | (key & 0xFFu);
}

// The Omaha search over NB board cards and up to six different known pocket
// cards. Each set's key is its class, then the reverse of its place in the
// enumeration, so the largest key is the strongest set enumerated first; the sets
// of a pair go to two running maxima and the pairs to their own, so that no long
// chain of comparisons holds the processor up.
template <int NB>
[[gnu::always_inline]] inline std::uint32_t bestOmahaSetOf(const HandTables& tables, const int* p, int np,
                                                           const int* b, std::uint32_t boardSuits, int* out) {
    constexpr auto& triples = TRIPLES<NB>;
    constexpr int NT = static_cast<int>(triples.size());
    const std::uint16_t* classes = tables.omahaByRanks.data();
    int boardRank[NB];
    int boardSuit[NB];
    for (int k = 0; k < NB; ++k) {
        boardRank[k] = RANK_OF[static_cast<unsigned>(b[k])];
        boardSuit[k] = SUIT_OF[static_cast<unsigned>(b[k])];
    }
    const std::uint16_t* tripleRow[NT];
    for (int t = 0; t < NT; ++t) {
        const auto& [k, l, m] = triples[t];
        tripleRow[t] = classes + tables.tripleRow[(boardRank[k] * 13 + boardRank[l]) * 13 + boardRank[m]];
    }
    if (np == 4) {
        // A flush needs a suited pair and three board cards of its suit.
        std::uint32_t pocketSuits = 0;
        for (int i = 0; i < 4; ++i) {
            pocketSuits += 1u << (8 * SUIT_OF[static_cast<unsigned>(p[i])]);
        }
        std::uint32_t key;
        if constexpr (NT < 10) {
            key = bestKeyOfFourByPairs<NT>(tables, p, tripleRow);
        } else {
            const HandTables::OmahaFour& four = HandTables::omahaFour();
            unsigned tripleIndex[NT];
            for (int t = 0; t < NT; ++t) {
                const auto& [k, l, m] = triples[t];
                tripleIndex[t] = four.tripleIndex[(boardRank[k] * 13 + boardRank[l]) * 13 + boardRank[m]];
            }
            key = bestKeyOfFour<NT>(four, p, tripleIndex);
        }
        const std::uint32_t suitedPairs = suitsWithAtLeast(pocketSuits, 2) & suitsWithAtLeast(boardSuits, 3);
        if (suitedPairs != 0) [[unlikely]] {
            // Only sets of a suited pair and three board cards of its suit are
            // flushes; their class, stronger than their ranks', joins the search.
            for (int q = 0; q < 6; ++q) {
                const auto [i, j] = FOUR_POCKET_PAIRS[q];
                const int suit = SUIT_OF[static_cast<unsigned>(p[i])];
                if (suit != SUIT_OF[static_cast<unsigned>(p[j])] ||
                    ((suitedPairs >> (8 * suit)) & 0x80u) == 0) {
                    continue;
                }
                const unsigned pairRanks = (1u << RANK_OF[static_cast<unsigned>(p[i])]) |
                                           (1u << RANK_OF[static_cast<unsigned>(p[j])]);
                for (int t = 0; t < NT; ++t) {
                    const auto& [k, l, m] = triples[t];
                    if (boardSuit[k] == suit && boardSuit[l] == suit && boardSuit[m] == suit) {
                        const std::uint32_t rankClass =
                            tables.flush[pairRanks | (1u << boardRank[k]) | (1u << boardRank[l]) |
                                         (1u << boardRank[m])];
                        key =
                            std::max(key, (rankClass << 8) | static_cast<std::uint32_t>(255 - (q * 16 + t)));
                    }
                }
            }
        }
        const int order = 255 - static_cast<int>(key & 255u);
        const auto [i, j] = FOUR_POCKET_PAIRS[order >> 4];
        const auto& [k, l, m] = triples[order & 15];
        out[0] = p[i];
        out[1] = p[j];
        out[2] = b[k];
        out[3] = b[l];
        out[4] = b[m];
        return key >> 8;
    }
    std::uint32_t best = 0;
    std::uint8_t pairCards[15][2];
    int pairs = 0;
    for (int i = 0; i < np; ++i) {
        for (int j = i + 1; j < np; ++j, ++pairs) {
            pairCards[pairs][0] = static_cast<std::uint8_t>(i);
            pairCards[pairs][1] = static_cast<std::uint8_t>(j);
            const int ri = RANK_OF[static_cast<unsigned>(p[i])];
            const int rj = RANK_OF[static_cast<unsigned>(p[j])];
            const int suit = SUIT_OF[static_cast<unsigned>(p[i])];
            const unsigned pairIndex = tables.pairIndex[ri * 13 + rj];
            const auto place = static_cast<std::uint32_t>(255 - pairs * NT);
            std::uint32_t even = 0;
            std::uint32_t odd = 0;
            if (suit == SUIT_OF[static_cast<unsigned>(p[j])] && ((boardSuits >> (8 * suit)) & 0xFFu) >= 3)
                [[unlikely]] {
                // A suited pair with three board cards of its suit: some sets are flushes.
                const unsigned pairRanks = (1u << ri) | (1u << rj);
                for (int t = 0; t < NT; ++t) {
                    const auto& [k, l, m] = triples[t];
                    std::uint32_t rankClass = tripleRow[t][pairIndex];
                    if (boardSuit[k] == suit && boardSuit[l] == suit && boardSuit[m] == suit) {
                        rankClass = tables.flush[pairRanks | (1u << boardRank[k]) | (1u << boardRank[l]) |
                                                 (1u << boardRank[m])];
                    }
                    even = std::max(even, (rankClass << 8) | (place - static_cast<std::uint32_t>(t)));
                }
            } else {
                for (int t = 0; t < NT; ++t) {
                    const std::uint32_t key = (std::uint32_t{tripleRow[t][pairIndex]} << 8) |
                                              (place - static_cast<std::uint32_t>(t));
                    if (t % 2 == 0) {
                        even = std::max(even, key);
                    } else {
                        odd = std::max(odd, key);
                    }
                }
            }
            best = std::max(best, std::max(even, odd));
        }
    }
    const int order = 255 - static_cast<int>(best & 255u);
    const int pair = order / NT;
    const auto& [k, l, m] = triples[order % NT];
    out[0] = p[pairCards[pair][0]];
    out[1] = p[pairCards[pair][1]];
    out[2] = b[k];
    out[3] = b[l];
    out[4] = b[m];
    return best >> 8;
}

// ---------------------------------------------------------------------------
// Five to seven different known cards named as values: one vector sum over the
// cards, one table read, and the cards picked by byte shuffles, with no branch on
// the category (the categories come in no order a predictor could learn).

using Lanes = std::uint64_t __attribute__((vector_size(32)));
using Pair = std::uint64_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Ints4 = std::int32_t __attribute__((vector_size(16)));
using Ints8 = std::int32_t __attribute__((vector_size(32)));
using Bytes4 = std::uint8_t __attribute__((vector_size(4)));
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));

// The terms one card adds, by its place in the input and its value: lane 0 its
// bit (value v is bit v), lane 1 its rank key and suit count (CARD_ADD), lane 2 its
// rank | suit << 4 in the byte of its place, lane 3 its suit in the nibble of its
// rank. Values 52..63 add nothing, which the card count catches.
struct alignas(32) PlaceTerms {
    std::uint64_t lane[4];
};
constexpr auto PLACE_TERMS = [] {
    std::array<std::array<PlaceTerms, CARD_SLOTS>, HandRanking::MAX_CARDS> table{};
    for (int i = 0; i < HandRanking::MAX_CARDS; ++i) {
        for (int v = 0; v < CARDS; ++v) {
            const auto rank = static_cast<std::uint64_t>(v % RANKS);
            const auto suit = static_cast<std::uint64_t>(v / RANKS);
            table[i][v].lane[0] = std::uint64_t{1} << v;
            table[i][v].lane[1] = CARD_ADD[v];
            table[i][v].lane[2] = (rank | suit << 4) << (8 * i);
            table[i][v].lane[3] = suit << (4 * rank);
        }
    }
    return table;
}();

// Each byte of a byte as a byte of 0xFF (bit set) or 0.
constexpr auto BYTE_BITS = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        for (unsigned k = 0; k < 8; ++k) {
            table[b] |= ((b >> k) & 1u) != 0 ? std::uint64_t{0xFF} << (8 * k) : 0;
        }
    }
    return table;
}();

constexpr Bytes SUIT_BASE = {0, 13, 26, 39};
constexpr Bytes RANK_IOTA = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::uint64_t LOW_NIBBLES = 0x0F0F0F0F0F0F0F0Full;

// Adds the vector at `from` (a return by value of a wide vector would change the
// calling convention between the built variants).
template <class V>
[[gnu::always_inline]] inline void addFrom(V& sum, const void* from) {
    V v;
    std::memcpy(&v, from, sizeof v);
    sum += v;
}

template <class V>
[[gnu::always_inline]] inline V load(const void* from) {
    V v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

[[gnu::always_inline]] inline Bytes bytesOf(std::uint64_t low) {
    const Pair p = {low, 0};
    return reinterpret_cast<const Bytes&>(p);
}

// table[index[i] % 16] for each byte.
[[gnu::always_inline]] inline Bytes pick(Bytes table, Bytes index) {
#if defined(__GNUC__) && !defined(__clang__)
    return __builtin_shuffle(table, index);
#else
    Bytes out;
    for (int i = 0; i < 16; ++i) {
        out[i] = table[index[i] & 15u];
    }
    return out;
#endif
}

// The top bit of each byte, byte i as bit i.
[[gnu::always_inline]] inline unsigned topBits(Bytes b) {
#if defined(__SSE2__)
    using Chars = char __attribute__((vector_size(16)));
    return static_cast<unsigned>(__builtin_ia32_pmovmskb128(reinterpret_cast<Chars>(b)));
#else
    unsigned bits = 0;
    for (int i = 0; i < 16; ++i) {
        bits |= static_cast<unsigned>(b[i] >> 7) << i;
    }
    return bits;
#endif
}

// The bytes 0..7 of two words interleaved: a0 b0 a1 b1 ...
[[gnu::always_inline]] inline Bytes interleave(std::uint64_t a, std::uint64_t b) {
#if defined(__clang__)
    return __builtin_shufflevector(bytesOf(a), bytesOf(b), 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7,
                                   23);
#else
    return __builtin_shuffle(bytesOf(a), bytesOf(b),
                             Bytes{0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23});
#endif
}

// The cards named from the lane sums: every card of the ranks `all` (bit r) that
// `suitOk` lets through, in input order, as the combination and the start of the
// hand; then the kickers of `kickerList` (ranks held once, highest first). The
// combination takes eight values' room and the hand a full set of four kickers
// past five cards; what lies past the counts is never read. Gives the size of
// the combination.
[[gnu::always_inline]] inline unsigned writeNamed(const Lanes& sums, std::uint32_t all,
                                                  std::uint32_t kickerList, Bytes suitOk, int count,
                                                  int* combo, int* hand) {
    const Bytes places = bytesOf(sums[2]);
    const Bytes ranks = places & 0x0F;
    const Bytes values = ranks + pick(SUIT_BASE, places >> 4);
    const Pair allPair = {BYTE_BITS[all & 0xFFu], BYTE_BITS[all >> 8]};
    const Bytes chosen = pick(reinterpret_cast<const Bytes&>(allPair), ranks) & suitOk;
    const unsigned comboPlaces = topBits(chosen) & ((1u << count) - 1);
    const Bytes comboValues = pick(values, bytesOf(INDEXES_OF[comboPlaces]));
    const Ints8 comboInts = __builtin_convertvector(load<Bytes8>(&comboValues), Ints8);
    std::memcpy(combo, &comboInts, sizeof comboInts);
    std::memcpy(hand, &comboInts, sizeof comboInts);
    const auto comboCount = static_cast<unsigned>(std::popcount(comboPlaces));

    const std::uint64_t suitNibbles = sums[3];
    const Bytes suitByRank = interleave(suitNibbles & LOW_NIBBLES, (suitNibbles >> 4) & LOW_NIBBLES);
    const Bytes valueByRank = RANK_IOTA + pick(SUIT_BASE, suitByRank);
    const Bytes kickers = pick(valueByRank, bytesOf(kickerList));
    const Ints4 kickerInts = __builtin_convertvector(load<Bytes4>(&kickers), Ints4);
    std::memcpy(hand + comboCount, &kickerInts, sizeof kickerInts);
    return comboCount;
}

// The table slots of a hand given as pocket and board, by place: the value, or
// CARDS (a slot that adds nothing) for one outside 0..51, which the card count
// then catches. Each value is read once as a scalar (the values were often just
// stored one by one, and a wider load would wait for those stores to retire).
template <int NP, int NB>
[[gnu::always_inline]] inline void slotsOf(const int* pocket, const int* board, std::uint64_t* slots) {
    for (int i = 0; i < NP + NB; ++i) {
        // Widened once, so the address arithmetic needs no further extension.
        std::uint64_t v = static_cast<std::uint32_t>(i < NP ? pocket[i] : board[i - NP]);
        asm("" : "+r"(v));  // keeps the compiler from gathering the values into a vector
        slots[i] = std::min<std::uint64_t>(v, CARDS);
    }
}

// False (nothing written) for a hidden, unknown or repeated card, and where input
// order must choose among cards of one rank: the caller names those by the rules.
template <int NP, int NB>
[[gnu::always_inline]] inline bool nameByLanes(const int* pocket, const int* board, int* combo, int* hand,
                                               int& category, unsigned& comboCount) {
    constexpr int N = NP + NB;
    const HandTables& tables = HandTables::get();
    std::uint64_t v[N];
    slotsOf<NP, NB>(pocket, board, v);
    Lanes sums = {};
    for (int i = 0; i < N; ++i) {
        addFrom(sums, &PLACE_TERMS[i][v[i]]);
    }
    if (std::popcount(sums[0]) != N) {
        return false;
    }
    const std::uint64_t keys = sums[1];
    const std::uint32_t flushBytes = flushSuitsOf(keys);
    std::uint32_t rankClass;
    Bytes suitOk = ~Bytes{};
    if (flushBytes != 0) [[unlikely]] {
        const int suit = lowBit(flushBytes) >> 3;
        rankClass = tables.flush[(sums[0] >> (RANKS * suit)) & HandTables::PLAIN_RANKS];
        suitOk = reinterpret_cast<Bytes>((bytesOf(sums[2]) >> 4) == static_cast<std::uint8_t>(suit));
    } else {
        rankClass = byCountsEntry(tables, keys);
        if ((rankClass & HandTables::NAME_BY_ORDER) != 0) [[unlikely]] {
            return false;
        }
    }
    const std::uint64_t naming = tables.naming[rankClass];
    category =
        static_cast<int>((naming >> HandTables::NAMING_CATEGORY_SHIFT) & HandTables::NAMING_CATEGORY_MASK);
    comboCount =
        writeNamed(sums, naming & HandTables::PLAIN_RANKS,
                   static_cast<std::uint32_t>(naming >> HandTables::KICKERS_SHIFT), suitOk, N, combo, hand);
    return true;
}

// The class alone, false as the tally's: scalar sums, each card one table read
// and one shift, so nothing waits for a move out of a vector register.
template <int N>
[[gnu::always_inline]] inline bool rankByKeys(const HandTables& tables, const int* values, HandRanking& out) {
    std::uint64_t sum = 0;
    std::uint64_t cards = 0;  // value v is bit v
    for (int i = 0; i < N; ++i) {
        // A value outside 0..51 reads slot 52, which adds nothing and whose bit the
        // card count below does not count.
        std::uint64_t v = static_cast<std::uint32_t>(values[i]);
        asm("" : "+r"(v));  // a compare and a move: no trip through a vector register
        v = std::min<std::uint64_t>(v, CARDS);
        sum += CARD_ADD[v];
        cards |= std::uint64_t{1} << v;
    }
    // A value outside 0..51 or a repeated card.
    constexpr std::uint64_t DECK = (std::uint64_t{1} << CARDS) - 1;
    if (std::popcount(cards & DECK) != N) [[unlikely]] {
        return false;
    }
    const std::uint32_t flushBytes = flushSuitsOf(sum);
    if (flushBytes != 0) [[unlikely]] {
        const int suit = lowBit(flushBytes) >> 3;
        out.strength = tables.flush[(cards >> (RANKS * suit)) & HandTables::PLAIN_RANKS];
        out.flushSuit = static_cast<std::int8_t>(suit);
    } else {
        out.strength = byCountsEntry(tables, sum) & HandTables::CLASS_MASK;
        out.flushSuit = -1;
    }
    out.ranked = true;
    return true;
}

// ---------------------------------------------------------------------------
// Seven different known cards: one read of each card's terms, then one read of
// the seven-card tables (or of the flush table by the suit's ranks).

// The keys and the bit (value v is bit v) of a card by the value's low byte:
// bytes past the deck add nothing, which the card count catches.
struct SevenTerms {
    std::array<std::uint64_t, 256> firstKey;
    std::array<std::uint64_t, 256> key;
    std::array<std::uint64_t, 256> bit;
};
constexpr SevenTerms SEVEN_TERMS = [] {
    SevenTerms table{};
    for (int v = 0; v < CARDS; ++v) {
        table.firstKey[v] = sevenKeyOf(v) + SUIT_COUNT_START;
        table.key[v] = sevenKeyOf(v);
        table.bit[v] = std::uint64_t{1} << v;
    }
    return table;
}();

// Seven values whose bytes above the lowest are all 0: each card is the read of
// its low byte and of two table entries. False for a value past the deck or a
// repeated card.
[[gnu::always_inline]] inline bool rankSevenBytes(const HandTables& t, const int* values,
                                                  std::uint64_t& out) {
    const SevenTerms& terms = SEVEN_TERMS;
    auto low = [values](int i) { return static_cast<std::uint8_t>(values[i]); };
    std::uint64_t key = terms.firstKey[low(0)];
    std::uint64_t cards = terms.bit[low(0)];
    for (int i = 1; i < HandRanking::MAX_CARDS; i += 2) {
        // Two cards at a time, so that the sums wait on each other half as often.
        // Each pair taken in as it comes: hoisted ahead, the seven indexes would not
        // fit the scratch registers.
        const unsigned v = low(i);
        const unsigned w = low(i + 1);
        key += terms.key[v] + terms.key[w];
        cards |= terms.bit[v] | terms.bit[w];
        asm("" : "+r"(key), "+r"(cards));
    }
    return rankSevenKeys(t, key, cards, out);
}

// False for anything but seven different known cards. The bytes above the lowest
// are tested together, by words (the last word overlaps the one before).
[[gnu::always_inline]] inline bool rankSevenPortably(const HandTables& t, const int* values,
                                                     std::uint64_t& out) {
    std::uint64_t above = 0;
    for (const int at : {0, 2, 4, 5}) {
        std::uint64_t word;
        std::memcpy(&word, values + at, sizeof word);
        above |= word;
    }
    return (above & 0xFFFFFF00FFFFFF00u) == 0 && rankSevenBytes(t, values, out);
}

}  // namespace

std::uint32_t HandRanking::packed() const {
    return HandTables::get().strengthOf[strength];
}

// Everything but seven cards the keys rank with built tables. Out of line, so that
// the seven-card path saves no registers, and built for each processor as it is.
[[gnu::noinline]] QX_EVALUATOR_CLONES HandRanking HandRanking::rankOther(const int* values, int count) {
    const HandTables& tables = HandTables::get();
    const int n = std::clamp(count, 0, MAX_CARDS);
    std::uint64_t word;
    if (n == 7 && rankSevenPortably(tables, values, word)) {
        return std::bit_cast<HandRanking>(word);
    }
    HandRanking out;
    const bool byKeys =
        (n == 6 && rankByKeys<6>(tables, values, out)) || (n == 5 && rankByKeys<5>(tables, values, out));
    if (!byKeys) {
        rankLiterally(values, n, out);
    }
    return out;
}

// ---------------------------------------------------------------------------
// The seven-card paths, chosen on the first call.

HandRanking SevenCardPaths::rankPortably(const HandTables* tables, const int* values) {
    std::uint64_t word;
    if (rankSevenPortably(*tables, values, word)) [[likely]] {
        return std::bit_cast<HandRanking>(word);
    }
    return rankRefused(tables, values);
}

void SevenCardPaths::namePortably(const HandTables*, const int* pocket, const int* board, Combination& out) {
    HandRanking::nameHoldem(pocket, 2, board, 5, out);
}

HandRanking SevenCardPaths::rankRefused(const HandTables*, const int* values) {
    return HandRanking::rankOther(values, HandRanking::MAX_CARDS);
}

void SevenCardPaths::nameRefused(const HandTables*, const int* pocket, const int* board, Combination& out) {
    HandRanking::nameHoldem(pocket, 2, board, 5, out);
}

// Read back one value at a time, which a store just made hands on at once.
void SevenCardPaths::namePackedRefused(const HandTables*, std::uint64_t values, Combination& out) {
    int cards[HandRanking::MAX_CARDS];
    for (int i = 0; i < HandRanking::MAX_CARDS; ++i) {
        cards[i] = static_cast<int>((values >> (8 * i)) & 0xFFu);
    }
    HandRanking::nameHoldem(cards, 2, cards + 2, 5, out);
}

void SevenCardPaths::namePackedPortably(const HandTables* tables, std::uint64_t values, Combination& out) {
    namePackedRefused(tables, values, out);
}

bool SevenCardPaths::avx2() {
#if QX_EVALUATOR_AVX2
    static const bool supported = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
               __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    }();
    return supported;
#else
    return false;
#endif
}

void SevenCardPaths::choose() {
    HandRanking::sevenTables_.store(&HandTables::get(), std::memory_order_relaxed);
    const bool avx2 = SevenCardPaths::avx2();
    HandRanking::rankSevenPath_.store(avx2 ? &rankAvx2 : &rankPortably, std::memory_order_release);
    HandRanking::nameSevenPath_.store(avx2 ? &nameAvx2 : &namePortably, std::memory_order_release);
    HandRanking::namePackedPath_.store(avx2 ? &namePackedAvx2 : &namePackedPortably,
                                       std::memory_order_release);
}

HandRanking SevenCardPaths::rankFirst(const HandTables*, const int* values) {
    choose();
    return HandRanking::rankSeven(values);
}

void SevenCardPaths::nameFirst(const HandTables*, const int* pocket, const int* board, Combination& out) {
    choose();
    HandRanking::nameHoldemSeven(pocket, board, out);
}

void SevenCardPaths::namePackedFirst(const HandTables*, std::uint64_t values, Combination& out) {
    choose();
    HandRanking::nameHoldemSevenPacked(values, out);
}

constinit std::atomic<HandRanking::RankSevenPath> HandRanking::rankSevenPath_{&SevenCardPaths::rankFirst};
constinit std::atomic<HandRanking::NameSevenPath> HandRanking::nameSevenPath_{&SevenCardPaths::nameFirst};
constinit std::atomic<HandRanking::NamePackedPath> HandRanking::namePackedPath_{
    &SevenCardPaths::namePackedFirst};
constinit std::atomic<const HandTables*> HandRanking::sevenTables_{nullptr};

QX_EVALUATOR_CLONES void HandRanking::evaluate(const int* values, int count, HandRanking& ranking,
                                               HandCards& cards) {
    const int n = std::clamp(count, 0, MAX_CARDS);
    if (!byTables<true>(values, n, ranking, &cards)) {
        rankLiterally(values, n, ranking);
        nameLiterally(values, n, ranking, cards);
    }
}

namespace {

// Named by the tables' count patterns, with input order where it decides.
void evaluateByOrder(const int* values, int n, Combination& out) {
    out = Combination();  // the writes below leave entries past the hand as they are
    Tally t;
    const bool byTable = (n == 7 && tally<7, true>(values, t)) || (n == 6 && tally<6, true>(values, t)) ||
                         (n == 5 && tally<5, true>(values, t));
    if (byTable) {
        int flushSuit;
        const HandTables& tables = HandTables::get();
        const std::uint32_t strength = tables.strengthOf[classOfTally(tables, t, flushSuit)];
        CombinationWriter::setNamed(out, HandRanking::categoryOf(strength),
                                    writeValues(values, chooseCards(values, n, strength, flushSuit, t), t,
                                                CombinationWriter::combo(out), CombinationWriter::hand(out)));
        return;
    }
    HandRanking ranking;
    HandCards cards;
    rankLiterally(values, n, ranking);
    nameLiterally(values, n, ranking, cards);
    out = ranking.ranked ? Combination(values, ranking, cards) : Combination();
}

template <int NP, int NB>
[[gnu::always_inline]] inline bool evaluateByLanes(const int* pocket, const int* board, Combination& out) {
    int category;
    unsigned comboCount;
    if (!nameByLanes<NP, NB>(pocket, board, CombinationWriter::combo(out), CombinationWriter::hand(out),
                             category, comboCount)) {
        return false;
    }
    CombinationWriter::setNamed(out, category, comboCount);
    return true;
}

}  // namespace

QX_EVALUATOR_CLONES void HandRanking::evaluate(const int* values, int count, Combination& out) {
    const int n = std::clamp(count, 0, MAX_CARDS);
    const bool byLanes = (n == 7 && evaluateByLanes<7, 0>(values, nullptr, out)) ||
                         (n == 6 && evaluateByLanes<6, 0>(values, nullptr, out)) ||
                         (n == 5 && evaluateByLanes<5, 0>(values, nullptr, out));
    if (!byLanes) [[unlikely]] {
        evaluateByOrder(values, n, out);
    }
}

// Every hold'em hand the seven-card path leaves. Out of line, so that that path's
// caller saves no registers for it, and built for each processor as it is.
[[gnu::noinline]] QX_EVALUATOR_CLONES void HandRanking::nameHoldem(const int* pocket, int pocketCount,
                                                                   const int* board, int boardCount,
                                                                   Combination& out) {
    if (pocketCount == 2) [[likely]] {
        const bool byLanes = (boardCount == 5 && evaluateByLanes<2, 5>(pocket, board, out)) ||
                             (boardCount == 4 && evaluateByLanes<2, 4>(pocket, board, out)) ||
                             (boardCount == 3 && evaluateByLanes<2, 3>(pocket, board, out));
        if (byLanes) [[likely]] {
            return;
        }
    }
    int values[MAX_CARDS];
    const int np = std::clamp(pocketCount, 0, MAX_CARDS);
    const int nb = std::clamp(boardCount, 0, MAX_CARDS - np);
    std::copy(pocket, pocket + np, values);
    std::copy(board, board + nb, values + np);
    evaluateByOrder(values, np + nb, out);
}

namespace {

// The Omaha search: the best set's cards and its class, or false (cards written as
// the rules or the contract's edge give them) when no class applies. Inlined into
// its callers, so that it is built for each processor they are built for.
[[gnu::always_inline]] inline bool searchOmaha(const HandTables& tables, const int* p, int np, const int* b,
                                               int nb, int* out, std::uint32_t& rankClass) {
    np = std::clamp(np, 0, 6);
    nb = std::clamp(nb, 0, 5);
    unsigned top = 0;
    for (int i = 0; i < np; ++i) {
        top = std::max(top, static_cast<unsigned>(p[i]));
    }
    for (int i = 0; i < nb; ++i) {
        top = std::max(top, static_cast<unsigned>(b[i]));
    }
    if (np < 2 || nb < 3 || top >= CARDS) {  // outside the contract: the first cards as they come
        for (int i = 0; i < 5; ++i) {
            out[i] = i < 2 ? (i < np ? p[i] : -1) : (i - 2 < nb ? b[i - 2] : -1);
        }
        return false;
    }
    std::uint64_t held = 0;
    std::uint32_t boardSuits = 0;  // a byte per suit: its board cards
    for (int i = 0; i < np; ++i) {
        held |= CARD_BIT[static_cast<unsigned>(p[i])];
    }
    for (int i = 0; i < nb; ++i) {
        held |= CARD_BIT[static_cast<unsigned>(b[i])];
        boardSuits += 1u << (8 * SUIT_OF[static_cast<unsigned>(b[i])]);
    }
    if (std::popcount(held) != np + nb) [[unlikely]] {
        bestSetByRules(p, np, b, nb, out);
        return false;
    }
    switch (nb) {
        case 5:
            rankClass = bestOmahaSetOf<5>(tables, p, np, b, boardSuits, out);
            break;
        case 4:
            rankClass = bestOmahaSetOf<4>(tables, p, np, b, boardSuits, out);
            break;
        default:
            rankClass = bestOmahaSetOf<3>(tables, p, np, b, boardSuits, out);
            break;
    }
    return true;
}

}  // namespace

QX_EVALUATOR_CLONES void HandRanking::bestOmahaSet(const int* p, int np, const int* b, int nb, int* out) {
    std::uint32_t rankClass;
    searchOmaha(HandTables::get(), p, np, b, nb, out, rankClass);
}

namespace {

// Five different known cards of a known class named by the vector path. Five cards
// never need input order to choose among cards of one rank, and a flush of five
// holds every card, so the class's naming alone picks them.
[[gnu::always_inline]] inline void nameFive(const HandTables& tables, const int* hand,
                                            std::uint32_t rankClass, Combination& out) {
    constexpr int N = HandRanking::MAX_HAND;
    std::uint64_t v[N];
    slotsOf<N, 0>(hand, nullptr, v);
    Lanes sums = {};
    for (int i = 0; i < N; ++i) {
        addFrom(sums, &PLACE_TERMS[i][v[i]]);
    }
    const std::uint64_t naming = tables.naming[rankClass];
    const unsigned comboCount =
        writeNamed(sums, naming & HandTables::PLAIN_RANKS,
                   static_cast<std::uint32_t>(naming >> HandTables::KICKERS_SHIFT), ~Bytes{}, N,
                   CombinationWriter::combo(out), CombinationWriter::hand(out));
    CombinationWriter::setNamed(
        out,
        static_cast<int>((naming >> HandTables::NAMING_CATEGORY_SHIFT) & HandTables::NAMING_CATEGORY_MASK),
        comboCount);
}

}  // namespace

QX_EVALUATOR_CLONES void HandRanking::evaluateOmaha(const int* p, int np, const int* b, int nb,
                                                    Combination& out) {
    int hand[MAX_HAND];
    std::uint32_t rankClass;
    const HandTables& tables = HandTables::get();
    // The usual counts built with the counts known, so their loops unroll.
    const bool found = np == 4 && nb == 5 ? searchOmaha(tables, p, 4, b, 5, hand, rankClass)
                                          : searchOmaha(tables, p, np, b, nb, hand, rankClass);
    if (found) [[likely]] {
        nameFive(tables, hand, rankClass, out);
        return;
    }
    evaluate(hand, MAX_HAND, out);
}

}  // namespace qx::table
