#include "table/model/evaluator/HandRanking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

// The hot functions are built twice on x86-64 Linux: for the baseline and for
// x86-64-v3 (fast bit-scan instructions), and the loader picks what the processor
// runs. Other targets (phones) build them once.
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
#define QX_EVALUATOR_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define QX_EVALUATOR_CLONES
#endif

namespace qx::table {
namespace {

// Random hands defeat the branch predictor, so the hot paths below choose by data
// (masks, conditional values) rather than by branches where they can.

constexpr std::uint32_t RANK_BITS = 0x3FFE;  // bits 1..13, no low ace
constexpr std::uint32_t ROYAL_RUN = 0x1Fu << 9;
constexpr std::uint32_t WHEEL_RANKS = (1u << 13) | 0x1E;  // A, 2, 3, 4, 5 as rank bits
constexpr std::uint32_t WHEEL_RUN = 0x1F;

constexpr auto makeTable(bool suits) {
    std::array<std::uint8_t, 52> table{};
    for (int v = 0; v < 52; ++v) {
        table[v] = static_cast<std::uint8_t>(suits ? v / 13 : v % 13);
    }
    return table;
}
constexpr auto RANK_OF = makeTable(false);
constexpr auto SUIT_OF = makeTable(true);

// Each card's rank bit in the 16-bit lane of its suit.
constexpr auto CARD_BIT = [] {
    std::array<std::uint64_t, 52> table{};
    for (int v = 0; v < 52; ++v) {
        table[v] = (std::uint64_t{2} << (v % 13)) << (16 * (v / 13));
    }
    return table;
}();

// mask must not be 0 (the builtins skip the zero test std::countl_zero makes).
inline int highBit(std::uint32_t mask) {
    return 31 - __builtin_clz(mask);
}
inline int lowBit(std::uint32_t mask) {
    return __builtin_ctz(mask);
}

inline bool several(std::uint32_t mask) {
    return (mask & (mask - 1)) != 0;
}

struct Tally {
    std::uint32_t suit[4] = {0, 0, 0, 0};  // rank bits per suit, no low ace
    std::uint32_t ge1 = 0, ge2 = 0, ge3 = 0, ge4 = 0;

    void counts() {
        const std::uint32_t a = suit[0], b = suit[1], c = suit[2], d = suit[3];
        const std::uint32_t ab = a & b, cd = c & d, aOrB = a | b, cOrD = c | d;
        ge1 = aOrB | cOrD;
        ge2 = ab | cd | (aOrB & cOrD);
        ge3 = (ab & cOrD) | (cd & aOrB);
        ge4 = ab & cd;
    }
};

inline void unpack(std::uint64_t packed, Tally& t) {
    t.suit[0] = static_cast<std::uint32_t>(packed & 0xFFFF);
    t.suit[1] = static_cast<std::uint32_t>((packed >> 16) & 0xFFFF);
    t.suit[2] = static_cast<std::uint32_t>((packed >> 32) & 0xFFFF);
    t.suit[3] = static_cast<std::uint32_t>(packed >> 48);
}

inline std::uint32_t withLowAce(std::uint32_t mask) {
    return mask | ((mask >> 13) & 1u);
}

// Highest set bit as a mask, 0 for 0, without a branch.
inline std::uint32_t topBitOrZero(std::uint32_t mask) {
    return (2u << highBit(mask | 1u)) >> 1 & ~1u;
}

inline std::uint32_t trimRowOrZero(std::uint32_t mask) {
    const std::uint32_t starts = mask & (mask >> 1) & (mask >> 2) & (mask >> 3) & (mask >> 4);
    const std::uint32_t top = (2u << highBit((starts << 1) | 1u)) >> 2;  // highest start, or 0
    return top * 0x1Fu;
}

// Clears the k lowest set bits (k is small and fixed per call site).
inline std::uint32_t dropLowest(std::uint32_t mask, int k) {
    for (int i = 0; i < k; ++i) {
        mask &= mask - 1;
    }
    return mask;
}

// The `want` highest of `have` set bits (have known from the card count); 0 when
// fewer than `want` are set.
inline std::uint32_t keepHighest(std::uint32_t mask, int have, int want) {
    return have < want ? 0u : dropLowest(mask, have - want);
}

// The named cards of five or more distinct cards, chosen with the ranks: the
// combination as input index bits, and the kicker ranks (one card each, the first
// in input order, highest rank first).
struct Choice {
    const int* values = nullptr;
    const std::uint8_t* byRank = nullptr;  // input index bits by rank slot; slot 0 is the ace
    std::uint32_t combo = 0;
    std::uint32_t kickers = 0;
};

inline std::uint32_t lowestBitOf(std::uint32_t mask) {
    return mask & (0u - mask);
}

// The cards of `suit` whose rank bits meet `ranks` (a low ace counts as the ace).
inline std::uint32_t suitedCards(const Choice& c, int count, int suit, std::uint32_t ranks) {
    ranks |= (ranks & 1u) << 13;
    std::uint32_t mask = 0;
    for (int i = 0; i < count; ++i) {
        const int v = c.values[i];
        const bool use = SUIT_OF[v] == suit && ((2u << RANK_OF[v]) & ranks) != 0;
        mask |= static_cast<std::uint32_t>(use) << i;
    }
    return mask;
}

// suitCounts holds one byte per suit. Distinct cards are assumed (the server deals
// from one deck); the rank counts come from the suit masks. With a Choice (five or
// more cards) the named cards are chosen in the same step.
template <bool Choose = false>
[[gnu::always_inline]] inline void classify(Tally& t, std::uint32_t suitCounts, int count, HandRanking& out,
                                            Choice* choice = nullptr) {
    t.counts();
    const std::uint32_t flushBytes = (suitCounts + 0x7B7B7B7Bu) & 0x80808080u;  // bytes >= 5
    const int flushSuit = flushBytes != 0 ? lowBit(flushBytes) >> 3 : -1;
    const std::uint32_t ge1 = t.ge1, ge2 = t.ge2, ge3 = t.ge3, ge4 = t.ge4;
    out.flushSuit = static_cast<std::int8_t>(flushSuit);
    out.flushStraight = 0;
    out.samesCount = 2;
    std::uint32_t suitRanks = 0, sfRun = 0;
    if (flushSuit >= 0) {  // rare: a predicted branch
        suitRanks = t.suit[flushSuit];
        sfRun = trimRowOrZero(withLowAce(suitRanks));
    }
    const std::uint32_t run = trimRowOrZero(withLowAce(ge1));
    const bool twoPairs = several(ge2);
    // The first row that applies, as the lowest set flag.
    const std::uint32_t flags = (sfRun != 0 ? 1u : 0u) | (ge4 != 0 ? 2u : 0u) |
                                (ge3 != 0 && twoPairs ? 4u : 0u) | (flushSuit >= 0 ? 8u : 0u) |
                                (run != 0 ? 16u : 0u) | (ge3 != 0 ? 32u : 0u) | (twoPairs ? 64u : 0u) |
                                (ge2 != 0 ? 128u : 0u) | 256u;
    const int row = lowBit(flags);
    out.type = static_cast<std::uint8_t>(row + 2);
    std::uint32_t first = 0, second = 0;
    switch (row) {
        case 0:
            out.type = sfRun == ROYAL_RUN ? 1 : 2;
            out.flushStraight = static_cast<std::uint16_t>(sfRun);
            out.samesCount = 0;
            if constexpr (Choose) {
                choice->combo = suitedCards(*choice, count, flushSuit, sfRun);
            }
            return;
        case 1:
            first = ge4;
            second = topBitOrZero(ge1 & ~first);
            if constexpr (Choose) {
                choice->combo = choice->byRank[lowBit(first)];
                choice->kickers = second;
            }
            break;
        case 2:
            first = topBitOrZero(ge3);
            second = topBitOrZero(ge2 & ~first);
            if constexpr (Choose) {
                // The first two of the pair's rank (it may have three cards).
                const std::uint32_t pair = choice->byRank[lowBit(second)];
                const std::uint32_t aboveTwo = dropLowest(pair, 2);
                choice->combo = choice->byRank[lowBit(first)] | (pair & ~aboveTwo);
            }
            break;
        case 3: {
            const int inSuit = static_cast<int>((suitCounts >> (8 * flushSuit)) & 0xFFu);
            out.flushStraight = static_cast<std::uint16_t>(dropLowest(suitRanks, inSuit - 5));
            out.samesCount = 0;
            if constexpr (Choose) {
                choice->combo = suitedCards(*choice, count, flushSuit, out.flushStraight);
            }
            return;
        }
        case 4:
            out.flushStraight = static_cast<std::uint16_t>(run);
            out.samesCount = 0;
            if constexpr (Choose) {
                // The first card of each of the five ranks.
                const int low = lowBit(run);
                std::uint32_t combo = 0;
                for (int k = 0; k < 5; ++k) {
                    combo |= lowestBitOf(choice->byRank[low + k]);
                }
                choice->combo = combo;
            }
            return;
        case 5:  // trips and count - 3 single cards
            first = ge3;
            second = keepHighest(ge1 & ~first, count - 3, 2);
            if constexpr (Choose) {
                choice->combo = choice->byRank[lowBit(first)];
                choice->kickers = second;
            }
            break;
        case 6: {  // two or three pairs
            const std::uint32_t lower = ge2 & (ge2 - 1);
            first = several(lower) ? lower : ge2;
            second = topBitOrZero(ge1 & ~first);
            if constexpr (Choose) {
                choice->combo = choice->byRank[lowBit(first)] | choice->byRank[highBit(first)];
                choice->kickers = second;
            }
            break;
        }
        case 7:  // a pair and count - 2 single cards
            first = ge2;
            second = keepHighest(ge1 & ~ge2, count - 2, 3);
            if constexpr (Choose) {
                choice->combo = choice->byRank[lowBit(first)];
                choice->kickers = second;
            }
            break;
        default: {
            // The five highest ranks. A repeated card (a faulty deal) has fewer
            // ranks than cards; the one-pass path only sees distinct cards.
            const int ranks = Choose ? count : std::popcount(ge1);
            first = dropLowest(ge1, ranks > 5 ? ranks - 5 : 0);
            out.samesCount = 1;
            if constexpr (Choose) {
                const int top = highBit(first);
                choice->combo = lowestBitOf(choice->byRank[top]);
                choice->kickers = first & ~(1u << top);
            }
            break;
        }
    }
    out.sames[0] = static_cast<std::uint16_t>(first);
    out.sames[1] = static_cast<std::uint16_t>(second);
}

inline bool known(int value) {
    return static_cast<unsigned>(value) <= 51u;
}

inline std::uint32_t packStrength(std::uint32_t type, std::uint32_t first, std::uint32_t second) {
    return ((10u - type) << 28) | (first << 14) | second;
}

// The Omaha search ranks a pocket pair with a board triple by one lookup: a rank
// class (higher is stronger, equal classes equally strong) by the pair's and the
// triple's rank multisets, and one by the five ranks when all five cards share a
// suit. Built once on first use, about 100 kB.
constexpr int RANK_PAIRS = 91;     // multisets of two of 13 ranks
constexpr int RANK_TRIPLES = 455;  // multisets of three

struct OmahaTables {
    std::array<std::uint16_t, RANK_PAIRS * RANK_TRIPLES> byRanks;
    std::array<std::uint16_t, 8192> suited;               // by the five rank bits (rank r is bit r)
    std::array<std::uint16_t, 13 * 13> pairRow;           // pair index * RANK_TRIPLES, either order
    std::array<std::uint16_t, 13 * 13 * 13> tripleIndex;  // any order
};

std::unique_ptr<const OmahaTables> buildOmahaTables() {
    auto tables = std::make_unique<OmahaTables>();
    std::array<std::uint8_t, 2 * RANK_PAIRS> pairRanks{};
    int p = 0;
    for (int x = 0; x < 13; ++x) {
        for (int y = x; y < 13; ++y, ++p) {
            const auto row = static_cast<std::uint16_t>(p * RANK_TRIPLES);
            tables->pairRow[x * 13 + y] = tables->pairRow[y * 13 + x] = row;
            pairRanks[2 * p] = static_cast<std::uint8_t>(x);
            pairRanks[2 * p + 1] = static_cast<std::uint8_t>(y);
        }
    }
    std::array<std::uint8_t, 3 * RANK_TRIPLES> tripleRanks{};
    int q = 0;
    for (int x = 0; x < 13; ++x) {
        for (int y = x; y < 13; ++y) {
            for (int z = y; z < 13; ++z, ++q) {
                const int orders[6][3] = {{x, y, z}, {x, z, y}, {y, x, z}, {y, z, x}, {z, x, y}, {z, y, x}};
                for (const auto& o : orders) {
                    tables->tripleIndex[(o[0] * 13 + o[1]) * 13 + o[2]] = static_cast<std::uint16_t>(q);
                }
                tripleRanks[3 * q] = static_cast<std::uint8_t>(x);
                tripleRanks[3 * q + 1] = static_cast<std::uint8_t>(y);
                tripleRanks[3 * q + 2] = static_cast<std::uint8_t>(z);
            }
        }
    }
    // Strengths first, then replaced by their rank among all distinct strengths.
    std::vector<std::uint32_t> byRanks(tables->byRanks.size(), 0);
    std::vector<std::uint32_t> suited(tables->suited.size(), 0);
    for (int pi = 0; pi < RANK_PAIRS; ++pi) {
        for (int ti = 0; ti < RANK_TRIPLES; ++ti) {
            const int ranks[5] = {pairRanks[2 * pi], pairRanks[2 * pi + 1], tripleRanks[3 * ti],
                                  tripleRanks[3 * ti + 1], tripleRanks[3 * ti + 2]};
            // Each further card of a rank goes to the next suit: no flush.
            Tally tally;
            int held[13] = {};
            bool possible = true;
            for (int r : ranks) {
                possible = possible && held[r] < 4;
                tally.suit[held[r]++ & 3] |= 2u << r;
            }
            if (possible) {
                HandRanking ranking;
                classify(tally, 0, 5, ranking);
                byRanks[pi * RANK_TRIPLES + ti] = ranking.strength();
            }
        }
    }
    for (std::uint32_t m = 0; m < suited.size(); ++m) {
        if (std::popcount(m) == 5) {
            Tally tally;
            tally.suit[0] = m << 1;
            HandRanking ranking;
            classify(tally, 5, 5, ranking);
            suited[m] = ranking.strength();
        }
    }
    std::vector<std::uint32_t> distinct(byRanks);
    distinct.insert(distinct.end(), suited.begin(), suited.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    auto classOf = [&](std::uint32_t strength) {
        return static_cast<std::uint16_t>(std::lower_bound(distinct.begin(), distinct.end(), strength) -
                                          distinct.begin());
    };
    std::transform(byRanks.begin(), byRanks.end(), tables->byRanks.begin(), classOf);
    std::transform(suited.begin(), suited.end(), tables->suited.begin(), classOf);
    return tables;
}

const OmahaTables& omahaTables() {
    static const std::unique_ptr<const OmahaTables> tables = buildOmahaTables();
    return *tables;
}

[[gnu::always_inline]] inline void rankInto(const int* values, int count, HandRanking& out) {
    out = HandRanking();
    std::uint64_t packed = 0;
    std::uint32_t suitCounts = 0;
    for (int i = 0; i < count; ++i) {
        const int v = values[i];
        if (!known(v)) {
            out.hidden = true;
            return;  // category 10, no ranks
        }
        packed |= CARD_BIT[v];
        suitCounts += 1u << (8 * SUIT_OF[v]);
    }
    Tally t;
    unpack(packed, t);
    classify(t, suitCounts, count, out);
}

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

constexpr auto SUIT_STEP = [] {
    std::array<std::uint32_t, 52> table{};
    for (int v = 0; v < 52; ++v) {
        table[v] = 1u << (8 * (v / 13));
    }
    return table;
}();

// Five to seven cards in one pass: ranks and named cards together, the common case
// of every table. False (nothing written) for a repeated card, which the general
// path below handles.
[[gnu::always_inline]] inline bool evaluateFull(const int* values, int count, HandRanking& out,
                                                HandCards& cards) {
    std::uint64_t packed = 0;
    std::uint32_t suitCounts = 0;
    std::uint8_t byRank[16] = {};
    for (int i = 0; i < count; ++i) {
        const int v = values[i];
        if (!known(v)) {
            out = HandRanking();
            out.hidden = true;
            cards = HandCards();
            return true;
        }
        packed |= CARD_BIT[v];
        suitCounts += SUIT_STEP[v];
        byRank[RANK_OF[v] + 1] |= static_cast<std::uint8_t>(1u << i);
    }
    if (std::popcount(packed) != count) {
        return false;
    }
    byRank[0] = byRank[13];
    out = HandRanking();
    Tally t;
    unpack(packed, t);
    Choice choice;
    choice.values = values;
    choice.byRank = byRank;
    classify<true>(t, suitCounts, count, out, &choice);

    // The hand: the combination in input order, then one card per kicker rank.
    const std::uint64_t combo = INDEXES_OF[choice.combo];
    const auto comboCount = static_cast<unsigned>(std::popcount(choice.combo));
    std::uint64_t hand = combo;
    unsigned handCount = comboCount;
    std::uint32_t kickers = choice.kickers;
    for (int k = 0; k < HandRanking::MAX_HAND - 1; ++k) {
        const int bit = highBit(kickers | 1u);
        const std::uint64_t index = static_cast<unsigned>(lowBit(byRank[bit] | 0x80u));
        const bool any = kickers != 0 && handCount < HandRanking::MAX_CARDS;
        hand |= any ? index << (8 * handCount) : 0;
        handCount += any ? 1u : 0u;
        kickers &= ~(1u << bit);
    }
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(cards.combo, &combo, HandRanking::MAX_CARDS);
        std::memcpy(cards.hand, &hand, HandRanking::MAX_CARDS);
    } else {
        for (int i = 0; i < HandRanking::MAX_CARDS; ++i) {
            cards.combo[i] = static_cast<std::uint8_t>(combo >> (8 * i));
            cards.hand[i] = static_cast<std::uint8_t>(hand >> (8 * i));
        }
    }
    cards.comboCount = static_cast<std::uint8_t>(comboCount);
    cards.handCount = static_cast<std::uint8_t>(handCount);
    return true;
}

[[gnu::always_inline]] inline void selectInto(const int* values, int count, const HandRanking& ranking,
                                              HandCards& out) {
    out = HandCards();  // entries past the counts stay 0
    if (ranking.hidden || count <= 0) {
        return;
    }
    const int n = count < HandRanking::MAX_CARDS ? count : HandRanking::MAX_CARDS;
    std::uint8_t rank[HandRanking::MAX_CARDS];
    std::uint8_t suit[HandRanking::MAX_CARDS];
    std::uint8_t byRank[14] = {};  // input indexes by rank bit (r + 1), as bits
    for (int i = 0; i < n; ++i) {
        rank[i] = RANK_OF[values[i]];
        suit[i] = SUIT_OF[values[i]];
        byRank[rank[i] + 1] |= static_cast<std::uint8_t>(1u << i);
    }
    std::uint32_t taken = 0;  // bit per input index
    unsigned nc = 0;
    auto offer = [&](int i, bool use) {
        out.combo[nc] = static_cast<std::uint8_t>(use ? i : 0);
        nc += use ? 1u : 0u;
        taken |= static_cast<std::uint32_t>(use) << i;
    };
    switch (ranking.type) {
        case 1:
        case 2:
        case 5: {
            const std::uint32_t ranks = ranking.flushStraight;
            const int flushSuit = ranking.flushSuit;
            for (int i = 0; i < n; ++i) {
                const std::uint32_t bits = (2u << rank[i]) | (rank[i] == 12 ? 1u : 0u);
                offer(i, suit[i] == flushSuit && (bits & ranks) != 0);
            }
            break;
        }
        case 6: {
            std::uint32_t left = ranking.flushStraight;
            for (int i = 0; i < n; ++i) {
                std::uint32_t use = left & (2u << rank[i]);
                use |= (use == 0 && rank[i] == 12) ? (left & 1u) : 0u;
                left &= ~use;
                offer(i, use != 0);
            }
            break;
        }
        case 4: {
            const std::uint32_t trips = ranking.sames[0];
            const std::uint32_t pair = ranking.sames[1];
            unsigned pairTaken = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint32_t bit = 2u << rank[i];
                const bool isPair = bit == pair && pairTaken < 2;
                pairTaken += isPair ? 1u : 0u;
                offer(i, bit == trips || isPair);
            }
            break;
        }
        case 3:
        case 7:
        case 8:
        case 9: {
            const std::uint32_t ranks = ranking.sames[0];
            for (int i = 0; i < n; ++i) {
                offer(i, ((2u << rank[i]) & ranks) != 0);
            }
            break;
        }
        default:
            break;
    }
    // Kickers: for every category below five named cards the kicker ranks are
    // known from the rank sets; each has only free cards, and the first in input
    // order is taken. The combination of a high card is its top card.
    std::uint32_t kickers = 0;
    if (ranking.type == 10) {
        const int top = highBit(ranking.sames[0]);
        offer(lowBit(byRank[top]), true);
        kickers = ranking.sames[0] & ~(1u << top);
    } else if (ranking.type == 3 || ranking.type >= 7) {
        kickers = ranking.sames[1];
    }
    out.comboCount = static_cast<std::uint8_t>(nc);
    for (unsigned k = 0; k < nc; ++k) {
        out.hand[k] = out.combo[k];
    }
    unsigned nh = nc;
    for (int k = 0; k < HandRanking::MAX_HAND - 1; ++k) {
        const int bit = highBit(kickers | 1u);
        const int i = lowBit(byRank[bit] | 0x80u);
        const bool any = kickers != 0 && nh < HandRanking::MAX_CARDS;
        if (nh < HandRanking::MAX_CARDS) {
            out.hand[nh] = static_cast<std::uint8_t>(any ? i : 0);
        }
        nh += any ? 1u : 0u;
        taken |= any ? 1u << i : 0u;
        kickers &= ~(1u << bit);
    }
    // Too few cards for full kicker sets: the highest free cards, one by one.
    while (nh < HandRanking::MAX_HAND && nh < static_cast<unsigned>(n)) {
        int best = -1;
        for (int i = 0; i < n; ++i) {
            if ((taken & (1u << i)) == 0 && (best < 0 || rank[i] > rank[best])) {
                best = i;
            }
        }
        taken |= 1u << best;
        out.hand[nh++] = static_cast<std::uint8_t>(best);
    }
    out.handCount = static_cast<std::uint8_t>(nh);
}

}  // namespace

QX_EVALUATOR_CLONES void HandRanking::rank(const int* values, int count, HandRanking& out) {
    rankInto(values, count, out);
}

QX_EVALUATOR_CLONES void HandRanking::evaluate(const int* values, int count, HandRanking& ranking,
                                               HandCards& cards) {
    const int n = std::clamp(count, 0, MAX_CARDS);
    if (n >= MAX_HAND && evaluateFull(values, n, ranking, cards)) {
        return;
    }
    rankInto(values, n, ranking);
    selectInto(values, n, ranking, cards);
}

std::uint64_t HandRanking::packedSuitBit(int value) {
    return CARD_BIT[value];
}

std::uint32_t HandRanking::strengthOfMasks(std::uint64_t packed, int count) {
    Tally t;
    unpack(packed, t);
    if (count == 5) {
        // Five different cards: every rank set is exact, no trimming needed.
        t.counts();
        const std::uint32_t ge1 = t.ge1, ge2 = t.ge2, ge3 = t.ge3, ge4 = t.ge4;
        if (ge2 == 0) {
            const int lanes = (t.suit[0] != 0) + (t.suit[1] != 0) + (t.suit[2] != 0) + (t.suit[3] != 0);
            const bool flush = lanes == 1;
            const bool wheel = ge1 == WHEEL_RANKS;
            const bool straight = wheel || (ge1 >> lowBit(ge1)) == 0x1Fu;
            const std::uint32_t ranks = wheel ? WHEEL_RUN : ge1;
            const std::uint32_t type =
                straight ? (flush ? (ranks == ROYAL_RUN ? 1u : 2u) : 6u) : (flush ? 5u : 10u);
            return packStrength(type, ranks, 0);
        }
        const bool two = several(ge2);
        const std::uint32_t type = ge4 != 0 ? 3u : (ge3 != 0 ? (two ? 4u : 7u) : (two ? 8u : 9u));
        const std::uint32_t main = ge4 != 0 ? ge4 : (ge3 != 0 ? ge3 : ge2);
        const std::uint32_t rest = (type == 4u) ? (ge2 & ~ge3) : (ge1 & ~main);
        return packStrength(type, main, rest);
    }
    std::uint32_t suitCounts = 0;
    for (int i = 0; i < 4; ++i) {
        suitCounts |= static_cast<std::uint32_t>(std::popcount(t.suit[i])) << (8 * i);
    }
    HandRanking out;
    classify(t, suitCounts, count, out);
    return out.strength();
}

QX_EVALUATOR_CLONES void HandRanking::bestOmahaSet(const int* p, int np, const int* b, int nb, int* out) {
    const OmahaTables& tables = omahaTables();
    np = std::clamp(np, 0, 6);
    nb = std::clamp(nb, 0, 5);
    // Per board triple: its rank multiset, its ranks as bits and its one suit (4 when mixed).
    std::uint16_t tripleIndex[10];
    std::uint16_t tripleRanks[10];
    std::uint8_t tripleSuit[10];
    std::uint8_t tripleCards[10][3];
    int nt = 0;
    for (int k = 0; k < nb; ++k) {
        for (int l = k + 1; l < nb; ++l) {
            for (int m = l + 1; m < nb; ++m, ++nt) {
                const int rk = RANK_OF[b[k]], rl = RANK_OF[b[l]], rm = RANK_OF[b[m]];
                const int sk = SUIT_OF[b[k]];
                tripleIndex[nt] = tables.tripleIndex[(rk * 13 + rl) * 13 + rm];
                tripleRanks[nt] = static_cast<std::uint16_t>((1u << rk) | (1u << rl) | (1u << rm));
                tripleSuit[nt] =
                    static_cast<std::uint8_t>(sk == SUIT_OF[b[l]] && sk == SUIT_OF[b[m]] ? sk : 4);
                tripleCards[nt][0] = static_cast<std::uint8_t>(k);
                tripleCards[nt][1] = static_cast<std::uint8_t>(l);
                tripleCards[nt][2] = static_cast<std::uint8_t>(m);
            }
        }
    }
    if (np < 2 || nt == 0) {  // outside the contract: the first cards as they come
        for (int i = 0; i < 5; ++i) {
            out[i] = i < 2 ? (i < np ? p[i] : -1) : (i - 2 < nb ? b[i - 2] : -1);
        }
        return;
    }
    // Each set's key is its class, then the reverse of its place in the enumeration,
    // so the largest key is the strongest set enumerated first.
    std::uint32_t best = 0;
    std::uint32_t place = 255;
    std::uint8_t pairCards[15][2];
    int pairs = 0;
    for (int i = 0; i < np; ++i) {
        for (int j = i + 1; j < np; ++j, ++pairs) {
            const int ri = RANK_OF[p[i]], rj = RANK_OF[p[j]];
            const int si = SUIT_OF[p[i]];
            const std::uint16_t* row = tables.byRanks.data() + tables.pairRow[ri * 13 + rj];
            const unsigned pairSuit = si == SUIT_OF[p[j]] ? static_cast<unsigned>(si) : 5u;
            const unsigned pairRanks = (1u << ri) | (1u << rj);
            pairCards[pairs][0] = static_cast<std::uint8_t>(i);
            pairCards[pairs][1] = static_cast<std::uint8_t>(j);
            for (int t = 0; t < nt; ++t, --place) {
                std::uint32_t rankClass = row[tripleIndex[t]];
                if (pairSuit == tripleSuit[t]) {  // rare: a predicted branch
                    rankClass = tables.suited[pairRanks | tripleRanks[t]];
                }
                best = std::max(best, (rankClass << 8) | place);
            }
        }
    }
    const int order = 255 - static_cast<int>(best & 255u);
    const int pair = order / nt;
    const int triple = order % nt;
    out[0] = p[pairCards[pair][0]];
    out[1] = p[pairCards[pair][1]];
    out[2] = b[tripleCards[triple][0]];
    out[3] = b[tripleCards[triple][1]];
    out[4] = b[tripleCards[triple][2]];
}

QX_EVALUATOR_CLONES void HandCards::select(const int* values, int count, const HandRanking& ranking,
                                           HandCards& out) {
    selectInto(values, count, ranking, out);
}

}  // namespace qx::table
