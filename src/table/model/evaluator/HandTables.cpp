#include "table/model/evaluator/HandTables.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "table/model/cards/CardVocabulary.h"
#include "table/model/evaluator/HandRanking.h"

namespace qx::table {
namespace {

constexpr std::uint32_t ROYAL_RUN = 0x1Fu << 9;
constexpr std::uint32_t RANK_BITS = 0x3FFE;  // bits 1..13: no low ace
constexpr int MAX_SAME_RANK = 4;

// The five highest bits of the highest run of five or more set bits (bit 0, the
// low ace, included); 0 without one.
std::uint32_t highestRun(std::uint32_t ranks) {
    for (int top = 13; top >= 4; --top) {
        const std::uint32_t run = 0x1Fu << (top - 4);
        if ((ranks & run) == run) {
            return run;
        }
    }
    return 0;
}

// The `count` highest ranks (bits 1..13); 0 when fewer are set.
std::uint32_t highestRanks(std::uint32_t ranks, int count) {
    std::uint32_t kept = 0;
    for (int bit = 13; bit >= 1 && count > 0; --bit) {
        if ((ranks >> bit) & 1u) {
            kept |= 1u << bit;
            --count;
        }
    }
    return count > 0 ? 0 : kept;
}

// A count pattern of the ranks of one key half.
struct Pattern {
    std::array<std::uint8_t, 13> counts{};
    int size = 0;
    std::uint32_t key = 0;
};

void collectPatterns(int rank, int endRank, Pattern& current, std::vector<Pattern>& out) {
    if (rank == endRank) {
        out.push_back(current);
        return;
    }
    for (int c = 0; c <= MAX_SAME_RANK && current.size + c <= HandRanking::MAX_CARDS; ++c) {
        current.counts[rank] = static_cast<std::uint8_t>(c);
        current.size += c;
        current.key += static_cast<std::uint32_t>(c) * HandTables::KEY_WEIGHT[rank];
        collectPatterns(rank + 1, endRank, current, out);
        current.size -= c;
        current.key -= static_cast<std::uint32_t>(c) * HandTables::KEY_WEIGHT[rank];
    }
    current.counts[rank] = 0;
}

std::vector<Pattern> patternsOf(int firstRank, int endRank) {
    std::vector<Pattern> out;
    Pattern current;
    collectPatterns(firstRank, endRank, current, out);
    return out;
}

// The rank bits r + 1 of a rank set as bits r, a low ace as the ace.
std::uint32_t plainRanks(std::uint32_t set) {
    return ((set >> 1) | ((set & 1u) << 12)) & 0x1FFFu;
}

// The naming word of a count pattern without a flush (HandTables::naming).
class Namer {
public:
    explicit Namer(std::vector<std::uint32_t>& lists) : lists_(lists) { listOf_.fill(-1); }

    std::uint32_t operator()(const int counts[13], std::uint32_t strength) {
        const int category = HandRanking::categoryOf(strength);
        const std::uint32_t first =
            plainRanks((strength >> HandRanking::FIRST_SHIFT) & HandRanking::RANK_SET_MASK);
        const std::uint32_t second = plainRanks(strength & HandRanking::RANK_SET_MASK);
        std::uint32_t all = first;
        std::uint32_t kickers = second;
        std::uint32_t once = 0;   // ranks of which the hand takes one card
        std::uint32_t twice = 0;  // ranks of which it takes two
        if (category == Category::STRAIGHT) {
            once = first;
            kickers = 0;
        } else if (category == Category::FULL_HOUSE) {
            all = first | second;
            twice = second;
            kickers = 0;
        } else if (category == Category::HIGH_CARD) {
            all = first != 0 ? 1u << (31 - std::countl_zero(first)) : 0;
            kickers = first ^ all;
        }
        once |= kickers;
        bool byOrder = false;
        for (int r = 0; r < 13; ++r) {
            byOrder = byOrder || (((once >> r) & 1u) != 0 && counts[r] > 1) ||
                      (((twice >> r) & 1u) != 0 && counts[r] > 2);
        }
        return all | listOf(kickers) << HandTables::KICKER_SHIFT |
               static_cast<std::uint32_t>(category) << HandTables::NAMING_CATEGORY_SHIFT |
               (byOrder ? HandTables::NAME_BY_ORDER : 0u);
    }

private:
    std::uint32_t listOf(std::uint32_t kickers) {
        if (listOf_[kickers] < 0) {
            std::uint32_t list = 0;
            int k = 0;
            for (int r = 12; r >= 0; --r) {
                if ((kickers >> r) & 1u) {
                    list |= static_cast<std::uint32_t>(r) << (8 * k++);
                }
            }
            if (lists_.size() >> (HandTables::NAMING_CATEGORY_SHIFT - HandTables::KICKER_SHIFT) != 0) {
                throw std::logic_error("evaluator: more kicker lists than the naming word holds");
            }
            listOf_[kickers] = static_cast<std::int16_t>(lists_.size());
            lists_.push_back(list);
        }
        return static_cast<std::uint32_t>(listOf_[kickers]);
    }

    std::vector<std::uint32_t>& lists_;
    std::array<std::int16_t, 8192> listOf_;
};

void buildHoldem(HandTables& t) {
    // High patterns by size, so the patterns of at most m cards come first whatever m.
    std::vector<Pattern> high = patternsOf(HandTables::LOW_RANKS, 13);
    std::stable_sort(high.begin(), high.end(),
                     [](const Pattern& a, const Pattern& b) { return a.size < b.size; });
    std::array<std::uint32_t, HandRanking::MAX_CARDS + 1> upToSize{};
    std::vector<bool> used(HandTables::HIGH_KEYS, false);
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (used.at(high[i].key)) {
            throw std::logic_error("evaluator: two rank patterns share a key");
        }
        used[high[i].key] = true;
        t.highIndex[high[i].key] = static_cast<std::uint16_t>(i);
        for (int m = high[i].size; m <= HandRanking::MAX_CARDS; ++m) {
            upToSize[m] = static_cast<std::uint32_t>(i + 1);
        }
    }

    const std::vector<Pattern> low = patternsOf(0, HandTables::LOW_RANKS);
    used.assign(HandTables::LOW_KEYS, false);
    std::uint32_t entries = 0;
    for (const Pattern& p : low) {
        if (used.at(p.key)) {
            throw std::logic_error("evaluator: two rank patterns share a key");
        }
        used[p.key] = true;
        t.lowBase[p.key] = entries;
        entries += upToSize[HandRanking::MAX_CARDS - p.size];
    }

    t.byCounts.assign(entries, 0);
    t.naming.assign(entries, 0);
    Namer namer(t.kickerRanks);
    for (const Pattern& p : low) {
        const std::uint32_t block = upToSize[HandRanking::MAX_CARDS - p.size];
        for (std::uint32_t h = 0; h < block; ++h) {
            int counts[13];
            for (int r = 0; r < 13; ++r) {
                counts[r] = p.counts[r] + high[h].counts[r];
            }
            const std::uint32_t strength = rankByRules(counts, 0, p.size + high[h].size);
            t.byCounts[t.lowBase[p.key] + h] = strength;
            t.naming[t.lowBase[p.key] + h] = namer(counts, strength);
        }
    }

    for (std::uint32_t mask = 0; mask < t.flush.size(); ++mask) {
        const int cards = std::popcount(mask);
        if (cards < 5) {
            continue;
        }
        int counts[13];
        for (int r = 0; r < 13; ++r) {
            counts[r] = static_cast<int>((mask >> r) & 1u);
        }
        t.flush[mask] = rankByRules(counts, (mask << 1) | ((mask >> 12) & 1u), cards);
    }
}

void buildOmaha(HandTables& t) {
    constexpr int PAIRS = HandTables::RANK_PAIRS;
    constexpr int TRIPLES = HandTables::RANK_TRIPLES;
    std::array<std::uint8_t, 2 * PAIRS> pairRanks{};
    int p = 0;
    for (int x = 0; x < 13; ++x) {
        for (int y = x; y < 13; ++y, ++p) {
            t.pairIndex[x * 13 + y] = t.pairIndex[y * 13 + x] = static_cast<std::uint16_t>(p);
            pairRanks[2 * p] = static_cast<std::uint8_t>(x);
            pairRanks[2 * p + 1] = static_cast<std::uint8_t>(y);
        }
    }
    std::array<std::uint8_t, 3 * TRIPLES> tripleRanks{};
    int q = 0;
    for (int x = 0; x < 13; ++x) {
        for (int y = x; y < 13; ++y) {
            for (int z = y; z < 13; ++z, ++q) {
                const int orders[6][3] = {{x, y, z}, {x, z, y}, {y, x, z}, {y, z, x}, {z, x, y}, {z, y, x}};
                for (const auto& o : orders) {
                    t.tripleRow[(o[0] * 13 + o[1]) * 13 + o[2]] = static_cast<std::uint16_t>(q * PAIRS);
                }
                tripleRanks[3 * q] = static_cast<std::uint8_t>(x);
                tripleRanks[3 * q + 1] = static_cast<std::uint8_t>(y);
                tripleRanks[3 * q + 2] = static_cast<std::uint8_t>(z);
            }
        }
    }

    std::vector<std::uint32_t> byRanks(PAIRS * TRIPLES, 0);
    for (int pi = 0; pi < PAIRS; ++pi) {
        for (int ti = 0; ti < TRIPLES; ++ti) {
            int counts[13] = {};
            ++counts[pairRanks[2 * pi]];
            ++counts[pairRanks[2 * pi + 1]];
            for (int k = 0; k < 3; ++k) {
                ++counts[tripleRanks[3 * ti + k]];
            }
            // Five of a rank cannot be dealt; it keeps strength 0.
            if (*std::max_element(counts, counts + 13) <= MAX_SAME_RANK) {
                byRanks[ti * PAIRS + pi] = rankByRules(counts, 0, 5);
            }
        }
    }
    std::vector<std::uint32_t> suited(t.omahaSuited.size(), 0);
    for (std::uint32_t mask = 0; mask < suited.size(); ++mask) {
        if (std::popcount(mask) == 5) {
            suited[mask] = t.flush[mask];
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
    t.omahaByRanks.resize(byRanks.size());
    std::transform(byRanks.begin(), byRanks.end(), t.omahaByRanks.begin(), classOf);
    std::transform(suited.begin(), suited.end(), t.omahaSuited.begin(), classOf);
    t.omahaStrength = std::move(distinct);
}

}  // namespace

std::uint32_t rankByRules(const int counts[13], std::uint32_t flushRanks, int cardCount) {
    std::uint32_t cardSet = 0;
    std::uint32_t pairSet = 0;
    int quads = -1;
    int trips = -1;
    for (int r = 12; r >= 0; --r) {
        const std::uint32_t bit = 2u << r;
        if (counts[r] == MAX_SAME_RANK && quads < 0) {
            quads = r;
        }
        if (counts[r] >= 3 && trips < 0) {
            trips = r;
        }
        if (counts[r] >= 2) {
            pairSet |= bit;
        }
        if (counts[r] >= 1) {
            cardSet |= bit;
        }
    }
    const std::uint32_t allRanks = cardSet | ((cardSet >> 13) & 1u);
    const std::uint32_t flushRun = flushRanks != 0 ? highestRun(flushRanks) : 0;
    const std::uint32_t run = highestRun(allRanks);
    const int pairs = std::popcount(pairSet);
    using H = HandRanking;

    if (flushRun != 0) {
        return H::pack(flushRun == ROYAL_RUN ? Category::ROYAL_FLUSH : Category::STRAIGHT_FLUSH, flushRun, 0);
    }
    if (quads >= 0) {
        const std::uint32_t q = 2u << quads;
        return H::pack(Category::FOUR_OF_A_KIND, q, highestRanks(cardSet & ~q, 1));
    }
    if (trips >= 0 && pairs >= 2) {
        const std::uint32_t t = 2u << trips;
        return H::pack(Category::FULL_HOUSE, t, highestRanks(pairSet & ~t, 1));
    }
    if (flushRanks != 0) {
        return H::pack(Category::FLUSH, highestRanks(flushRanks & RANK_BITS, 5), 0);
    }
    if (run != 0) {
        return H::pack(Category::STRAIGHT, run, 0);
    }
    if (trips >= 0) {
        const std::uint32_t t = 2u << trips;
        return H::pack(Category::THREE_OF_A_KIND, t, highestRanks(cardSet & ~t, 2));
    }
    if (pairs >= 2) {
        const std::uint32_t two = highestRanks(pairSet, 2);
        return H::pack(Category::TWO_PAIR, two, highestRanks(cardSet & ~two, 1));
    }
    if (pairs == 1) {
        return H::pack(Category::ONE_PAIR, pairSet, highestRanks(cardSet & ~pairSet, 3));
    }
    return H::pack(Category::HIGH_CARD, highestRanks(cardSet, std::min(HandRanking::MAX_HAND, cardCount)), 0);
}

std::unique_ptr<HandTables> HandTables::build() {
    auto tables = std::make_unique<HandTables>();
    buildHoldem(*tables);
    buildOmaha(*tables);
    return tables;
}

const HandTables& HandTables::shared() {
    static const std::unique_ptr<HandTables> tables = build();
    return *tables;
}

std::size_t HandTables::bytes() const {
    return sizeof(HandTables) + byCounts.size() * sizeof(byCounts[0]) + naming.size() * sizeof(naming[0]) +
           kickerRanks.size() * sizeof(kickerRanks[0]) + omahaStrength.size() * sizeof(omahaStrength[0]) +
           omahaByRanks.size() * sizeof(omahaByRanks[0]);
}

}  // namespace qx::table
