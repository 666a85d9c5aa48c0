/*
 * Builds the lookup tables that turn the rank counts of up to seven cards into a hand class, a
 * dense number that grows with hand strength. rankByRules is the slow reference evaluator.
 * buildHoldem runs it over every rank pattern and flush mask, sorts the distinct strengths into
 * strengthOf, and uses positions in that list as classes. The Omaha and seven-card builders then
 * look up classes in the finished hold'em tables instead of ranking again, so buildHoldem must run
 * first. Keys that collide, counts that do not add up and values too wide for an entry throw
 * std::logic_error during the build.
 */
#include "table/model/evaluator/HandTables.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "table/model/cards/CardVocabulary.h"
#include "table/model/evaluator/HandRanking.h"

namespace qx::table {
namespace {

// Bits 9 to 13, the ranks r = 8 to 12 in the r + 1 layout: the highest run there is.
constexpr std::uint32_t ROYAL_RUN = 0x1Fu << 9;
constexpr std::uint32_t RANK_BITS = 0x3FFE;  // bits 1..13: no low ace
constexpr int MAX_SAME_RANK = 4;

// The five highest bits of the highest run of five or more set bits (bit 0, the
// low ace, included); 0 without one.
std::uint32_t highestRun(std::uint32_t ranks) {
    // Going down from bit 13 makes the highest run win: with bits 0 to 5 set, top = 5 gives 0x3E
    // before top = 4 could give 0x1F. As numbers, the run that starts with the low ace is
    // therefore the smallest.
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
    // All or nothing: two ranks set with a count of 3 give 0, not the two ranks. Callers with few
    // cards therefore get an empty kicker set.
    return count > 0 ? 0 : kept;
}

// A count pattern of the ranks of one key.
struct Pattern {
    // Indexed by absolute rank even when the pattern covers part of the ranks, so patterns over
    // separate ranges combine by adding element by element.
    std::array<std::uint8_t, 13> counts{};
    int size = 0;
    // Sum of count times weight over the pattern's ranks. It identifies the pattern only among
    // those made from the same range and weights.
    std::uint32_t key = 0;
};

// The count patterns of ranks [first, end) with at most four of a rank and at
// most seven cards, keyed by weight[rank - first]; the first rank changes slowest.
std::vector<Pattern> patternsOf(int first, int end, const std::uint32_t* weight) {
    // Starts from one empty pattern and extends each pattern by every allowed count of the next
    // rank. Because c rises from 0, the empty pattern stays first in the result.
    std::vector<Pattern> out(1);
    for (int r = first; r < end; ++r) {
        std::vector<Pattern> next;
        for (const Pattern& p : out) {
            for (int c = 0; c <= MAX_SAME_RANK && p.size + c <= HandRanking::MAX_CARDS; ++c) {
                Pattern q = p;
                q.counts[r] = static_cast<std::uint8_t>(c);
                q.size += c;
                q.key += static_cast<std::uint32_t>(c) * weight[r - first];
                next.push_back(q);
            }
        }
        out = std::move(next);
    }
    return out;
}

// The weights must keep every pattern's key apart.
void checkKeysApart(const std::vector<Pattern>& patterns, int keys) {
    std::vector<bool> used(keys, false);
    for (const Pattern& p : patterns) {
        // at() also checks the range: a key of `keys` or more throws std::out_of_range, so passing
        // this check means that a table of that size can be indexed by key.
        if (used.at(p.key)) {
            throw std::logic_error("evaluator: two rank patterns share a key");
        }
        used[p.key] = true;
    }
}

// The rank bits r + 1 of a rank set as bits r, a low ace as the ace.
std::uint32_t plainRanks(std::uint32_t set) {
    // In a run starting with the low ace, bits 0 to 4 (0x1F), the shift leaves ranks 0 to 3, and
    // bit 0 is moved up to the ace's place. The mask drops whatever lies outside the plain ranks.
    return ((set >> 1) | ((set & 1u) << Rank::ACE)) & HandTables::PLAIN_RANKS;
}

// What a strength names: the ranks all of whose cards form the combination, the
// kickers (one card each), and the ranks of which the hand takes one or two cards.
struct Named {
    int category = Category::HIGH_CARD;
    std::uint32_t all = 0;
    std::uint32_t kickers = 0;
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
};

// Unpacks what rankByRules packed: the category, the main rank set at FIRST_SHIFT and the second
// set in the lowest bits. By default the first set is the combination and the second the kickers;
// the branches handle categories that use the sets differently.
Named namedBy(std::uint32_t strength) {
    Named n;
    n.category = HandRanking::categoryOf(strength);
    const std::uint32_t first =
        plainRanks((strength >> HandRanking::FIRST_SHIFT) & HandRanking::RANK_SET_MASK);
    const std::uint32_t second = plainRanks(strength & HandRanking::RANK_SET_MASK);
    n.all = first;
    n.kickers = second;
    if (n.category == Category::STRAIGHT) {
        // A straight takes one card of each rank, so a paired rank inside it leaves a choice;
        // `once` records that.
        n.once = first;
        n.kickers = 0;
    } else if (n.category == Category::FULL_HOUSE) {
        // The second set is the pair here, not kickers. Its rank may be held three times, as in 9
        // 9 9 5 5 5, where two of the three fives are taken.
        n.all = first | second;
        n.twice = second;
        n.kickers = 0;
    } else if (n.category == Category::HIGH_CARD) {
        // High card packs all its ranks in the first set. The top one becomes the combination and
        // the rest kickers. An empty hand has no top bit, and the test for 0 avoids shifting by a
        // negative amount.
        n.all = first != 0 ? 1u << (31 - std::countl_zero(first)) : 0;
        n.kickers = first ^ n.all;
    }
    // Kickers are taken one card each, so they join the ranks where a second card means a choice.
    n.once |= n.kickers;
    return n;
}

// The naming word of a class (HandTables::naming).
std::uint64_t namingOf(std::uint32_t strength) {
    const Named n = namedBy(strength);
    std::uint64_t list = 0;
    int k = 0;
    // Kickers go highest first, one byte each, with the highest in the lowest byte: kickers of
    // ranks 11 and 4 give 0x040B. Unused bytes stay 0, which is also rank 0, so the category has
    // to tell how many are meant.
    for (int r = 12; r >= 0; --r) {
        if ((n.kickers >> r) & 1u) {
            list |= std::uint64_t(r) << (8 * k++);
        }
    }
    return n.all | std::uint64_t(n.category) << HandTables::NAMING_CATEGORY_SHIFT |
           list << HandTables::KICKERS_SHIFT;
}

// Whether input order must choose among the cards of a rank the hand names.
bool namedByOrder(const int counts[13], std::uint32_t strength) {
    const Named n = namedBy(strength);
    bool byOrder = false;
    for (int r = 0; r < 13; ++r) {
        // For example, three pairs and a single card: if the third pair outranks the single, its
        // rank is the kicker with a count of 2, and either card could serve.
        byOrder = byOrder || (((n.once >> r) & 1u) != 0 && counts[r] > 1) ||
                  (((n.twice >> r) & 1u) != 0 && counts[r] > 2);
    }
    return byOrder;
}

// Strengths of the count patterns the tables do not hold (a rank held five times
// or more: only from repeated cards), so that every strength the rules give for
// up to seven cards has a class.
void collectRepeated(int rank, int size, int most, int counts[13], std::vector<std::uint32_t>& out) {
    if (rank == 13) {
        // Patterns with at most four of each rank are skipped, as buildHoldem has already ranked
        // them.
        if (most > MAX_SAME_RANK) {
            out.push_back(rankByRules(counts, 0, size));
        }
        return;
    }
    for (int c = 0; size + c <= HandRanking::MAX_CARDS; ++c) {
        counts[rank] = c;
        collectRepeated(rank + 1, size + c, std::max(most, c), counts, out);
    }
    // Clears this rank again, so that the caller's next round starts with zeros in all later
    // ranks.
    counts[rank] = 0;
}

// Fills byCounts, flush, flushNamed, strengthOf and naming. The place of a pattern in byCounts is
// lowBase[low key] + highIndex[high key].
void buildHoldem(HandTables& t) {
    // High patterns by size, so the patterns of at most m cards come first whatever m.
    std::vector<Pattern> high =
        patternsOf(HandTables::LOW_RANKS, 13, HandTables::KEY_WEIGHT.data() + HandTables::LOW_RANKS);
    checkKeysApart(high, HandTables::HIGH_KEYS);
    std::stable_sort(high.begin(), high.end(),
                     [](const Pattern& a, const Pattern& b) { return a.size < b.size; });
    std::array<std::uint32_t, HandRanking::MAX_CARDS + 1> upToSize{};
    for (std::size_t i = 0; i < high.size(); ++i) {
        t.highIndex[high[i].key] = static_cast<std::uint16_t>(i);
        for (int m = high[i].size; m <= HandRanking::MAX_CARDS; ++m) {
            // Since the patterns are sorted by size, the last write for m leaves the number of
            // high patterns with at most m cards. These are exactly the indexes 0 to upToSize[m] -
            // 1.
            upToSize[m] = static_cast<std::uint32_t>(i + 1);
        }
    }

    const std::vector<Pattern> low = patternsOf(0, HandTables::LOW_RANKS, HandTables::KEY_WEIGHT.data());
    checkKeysApart(low, HandTables::LOW_KEYS);
    std::uint32_t entries = 0;
    for (const Pattern& p : low) {
        t.lowBase[p.key] = entries;
        // A low pattern of five cards leaves room for two, so its block holds just the high
        // patterns of up to two cards. Blocks shrink with the low size, and a lookup for more than
        // seven cards would run into a neighbouring block.
        entries += upToSize[HandRanking::MAX_CARDS - p.size];
    }

    // Strengths first; classes once every strength is known.
    std::vector<std::uint32_t> strengths(entries, 0);
    std::vector<bool> byOrder(entries, false);
    for (const Pattern& p : low) {
        const std::uint32_t block = upToSize[HandRanking::MAX_CARDS - p.size];
        for (std::uint32_t h = 0; h < block; ++h) {
            int counts[13];
            for (int r = 0; r < 13; ++r) {
                counts[r] = p.counts[r] + high[h].counts[r];
            }
            const std::uint32_t strength = rankByRules(counts, 0, p.size + high[h].size);
            strengths[t.lowBase[p.key] + h] = strength;
            byOrder[t.lowBase[p.key] + h] = namedByOrder(counts, strength);
        }
    }
    std::vector<std::uint32_t> flushStrength(t.flush.size(), 0);
    for (std::uint32_t mask = 0; mask < t.flush.size(); ++mask) {
        const int cards = std::popcount(mask);
        // Fewer than five ranks make no flush. Their strength stays 0, which puts 0 in the list of
        // strengths, so that class 0 stands for strength 0.
        if (cards < 5) {
            continue;
        }
        int counts[13];
        for (int r = 0; r < 13; ++r) {
            counts[r] = static_cast<int>((mask >> r) & 1u);
        }
        // Moves the mask to the r + 1 layout and copies the ace to bit 0. Mask 0x100F, the ace
        // with the four lowest ranks, becomes 0x201F and is found as a run.
        flushStrength[mask] = rankByRules(counts, (mask << 1) | ((mask >> 12) & 1u), cards);
    }

    std::vector<std::uint32_t> all(strengths);
    all.insert(all.end(), flushStrength.begin(), flushStrength.end());
    int counts[13] = {};
    collectRepeated(0, 0, 0, counts, all);
    std::sort(all.begin(), all.end());
    // Equal strengths must share one entry, or hands that tie would get different classes.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    // Classes share their 16-bit entry with the NAME_BY_ORDER flag, so each must fit in
    // CLASS_MASK.
    if (all.size() > HandTables::CLASS_MASK + 1u) {
        throw std::logic_error("evaluator: more classes than a table entry holds");
    }
    // classOf searches strengthOf, so this move has to come before the loops below that call it.
    t.strengthOf = std::move(all);
    t.naming.resize(t.strengthOf.size());
    std::transform(t.strengthOf.begin(), t.strengthOf.end(), t.naming.begin(), namingOf);

    t.byCounts.resize(entries);
    for (std::uint32_t e = 0; e < entries; ++e) {
        t.byCounts[e] = static_cast<std::uint16_t>(t.classOf(strengths[e]) |
                                                   (byOrder[e] ? HandTables::NAME_BY_ORDER : 0));
    }
    for (std::uint32_t mask = 0; mask < t.flush.size(); ++mask) {
        t.flush[mask] = static_cast<std::uint16_t>(t.classOf(flushStrength[mask]));
        if (std::popcount(mask) >= 5) {
            const std::uint32_t strength = flushStrength[mask];
            t.flushNamed[mask] = static_cast<std::uint16_t>(
                plainRanks((strength >> HandRanking::FIRST_SHIFT) & HandRanking::RANK_SET_MASK) |
                static_cast<std::uint32_t>(HandRanking::categoryOf(strength))
                    << HandTables::FLUSH_NAMED_CATEGORY_SHIFT);
        }
    }
}

// The class of a count pattern without a flush (at most four of a rank, at most
// seven cards), from the hold'em tables.
std::uint32_t classOfCounts(const HandTables& t, const int counts[13]) {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    for (int r = 0; r < 13; ++r) {
        (r < HandTables::LOW_RANKS ? low : high) +=
            static_cast<std::uint32_t>(counts[r]) * HandTables::KEY_WEIGHT[r];
    }
    return t.byCounts[t.lowBase[low] + t.highIndex[high]] & HandTables::CLASS_MASK;
}

// Numbers the 91 unordered rank pairs and 455 unordered rank triples, repeats included, then
// stores the class of every pair and triple together. A lookup reads omahaByRanks[tripleRow +
// pairIndex]. Suits play no part, so flushes are not covered.
void buildOmaha(HandTables& t) {
    constexpr int PAIRS = HandTables::RANK_PAIRS;
    constexpr int TRIPLES = HandTables::RANK_TRIPLES;
    std::array<std::uint8_t, 2 * PAIRS> pairRanks{};
    int p = 0;
    for (int x = 0; x < 13; ++x) {
        for (int y = x; y < 13; ++y, ++p) {
            // Both orders of a pair lead to one index, so lookups need not sort. Index 0 is the
            // pair (0, 0), 12 is (0, 12) and 13 is (1, 1).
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
                    // Holds the row's start, not the triple's number, which saves a multiplication
                    // per lookup. The largest value, 454 * 91 = 41314, fits in 16 bits. Triples
                    // with equal ranks write the same cell more than once with the same value.
                    t.tripleRow[(o[0] * 13 + o[1]) * 13 + o[2]] = static_cast<std::uint16_t>(q * PAIRS);
                }
                tripleRanks[3 * q] = static_cast<std::uint8_t>(x);
                tripleRanks[3 * q + 1] = static_cast<std::uint8_t>(y);
                tripleRanks[3 * q + 2] = static_cast<std::uint8_t>(z);
            }
        }
    }

    // The five ranks' class is the count pattern's, read from the hold'em tables.
    // Five of a rank cannot be dealt; it keeps class 0.
    t.omahaByRanks.assign(PAIRS * TRIPLES, 0);
    for (int pi = 0; pi < PAIRS; ++pi) {
        for (int ti = 0; ti < TRIPLES; ++ti) {
            int counts[13] = {};
            ++counts[pairRanks[2 * pi]];
            ++counts[pairRanks[2 * pi + 1]];
            for (int k = 0; k < 3; ++k) {
                ++counts[tripleRanks[3 * ti + k]];
            }
            // This happens when a pair x x meets the triple x x x. classOfCounts has no entry for
            // such counts, so it must not be called.
            if (*std::max_element(counts, counts + 13) > MAX_SAME_RANK) {
                continue;
            }
            t.omahaByRanks[ti * PAIRS + pi] = static_cast<std::uint16_t>(classOfCounts(t, counts));
        }
    }
}

// The naming word of seven cards' counts and strength (HandTables::sevenNaming).
std::uint32_t sevenNamingOf(const int counts[13], std::uint32_t strength) {
    const Named n = namedBy(strength);
    std::uint32_t slots = 0;
    int slot = 0;
    const std::uint32_t groups = n.category == Category::STRAIGHT ? n.once : n.all;
    for (const std::uint32_t ranks : {groups, n.kickers}) {
        for (int r = 12; r >= 0; --r) {
            if ((ranks >> r) & 1u) {
                slots |= static_cast<std::uint32_t>(r) << (4 * slot++);
            }
        }
    }
    bool byOrder = false;
    for (int r = 0; r < 13; ++r) {
        // Set for a full house whose pair comes from a second triple. Straights and kickers with
        // spare cards do not set this flag, unlike in namedByOrder.
        byOrder = byOrder || (((n.twice >> r) & 1u) != 0 && counts[r] > 2);
    }
    return slots | (byOrder ? HandTables::SEVEN_BY_ORDER : 0) |
           static_cast<std::uint32_t>(n.category) << HandTables::SEVEN_CATEGORY_SHIFT;
}

// Gives every rank pattern of exactly seven cards its own place from 0 up, as the sum of three
// lookups: sevenLow for ranks 0 to 3, sevenMid for 4 to 7 and sevenHigh for 8 to 12.
void buildSeven(HandTables& t) {
    const std::uint32_t* weight = HandTables::SEVEN_WEIGHT.data();
    const std::vector<Pattern> low = patternsOf(0, 4, weight);
    const std::vector<Pattern> mid = patternsOf(4, 8, weight);
    const std::vector<Pattern> high = patternsOf(8, 13, weight);
    checkKeysApart(low, HandTables::SEVEN_LOW_KEYS);
    checkKeysApart(mid, HandTables::SEVEN_LOW_KEYS);
    checkKeysApart(high, HandTables::SEVEN_HIGH_KEYS);

    // A high pattern's place among those of its size.
    std::array<std::uint16_t, HandRanking::MAX_CARDS + 1> highOfSize{};
    for (const Pattern& p : high) {
        // The increment comes after the read, so places start at 0 and highOfSize ends as the
        // number of high patterns of each size, which the next loop relies on.
        t.sevenHigh[p.key] = highOfSize[p.size]++;
    }
    // Within the block of a low pattern of s cards, the middle patterns of at most
    // 7 - s cards in turn, each followed by every high pattern that completes seven.
    std::array<std::uint32_t, HandRanking::MAX_CARDS + 1> blockOfLowSize{};
    for (int s = 0; s <= HandRanking::MAX_CARDS; ++s) {
        std::uint32_t place = 0;
        for (const Pattern& p : mid) {
            if (p.size <= HandRanking::MAX_CARDS - s) {
                // sevenMid needs the low pattern's size as well as the key, because that size
                // decides which patterns come before. With six low cards, the empty middle pattern
                // starts at 0 and takes the 5 single high cards; the four single middle cards
                // follow at 5 to 8, so the block has 9 places.
                t.sevenMid[s * HandTables::SEVEN_LOW_KEYS + p.key] = static_cast<std::uint16_t>(place);
                place += highOfSize[HandRanking::MAX_CARDS - s - p.size];
            }
        }
        blockOfLowSize[s] = place;
    }
    std::uint32_t places = 0;
    for (const Pattern& p : low) {
        t.sevenLow[p.key] = static_cast<std::uint16_t>(places);
        places += blockOfLowSize[p.size];
    }
    // Seven cards of 13 ranks give 50388 rank multisets; 13 * 91 = 1183 of them hold a rank five
    // times or more, which leaves 49205. That also keeps each start within 16 bits.
    if (places != HandTables::SEVEN_PATTERNS) {
        throw std::logic_error("evaluator: seven-card patterns miscounted");
    }

    // The pointers refer to elements of `high`, which must not be changed or resized while they
    // are in use.
    std::array<std::vector<const Pattern*>, HandRanking::MAX_CARDS + 1> highBySize;
    for (const Pattern& c : high) {
        highBySize[c.size].push_back(&c);
    }
    for (const Pattern& a : low) {
        for (const Pattern& b : mid) {
            if (a.size + b.size > HandRanking::MAX_CARDS) {
                continue;
            }
            for (const Pattern* pc : highBySize[HandRanking::MAX_CARDS - a.size - b.size]) {
                const Pattern& c = *pc;
                int counts[13];
                for (int r = 0; r < 13; ++r) {
                    counts[r] = a.counts[r] + b.counts[r] + c.counts[r];
                }
                const std::uint32_t place = t.sevenLow[a.key] +
                                            t.sevenMid[a.size * HandTables::SEVEN_LOW_KEYS + b.key] +
                                            t.sevenHigh[c.key];
                const std::uint32_t rankClass = classOfCounts(t, counts);
                // at() turns a wrong place into an exception instead of a write outside the table.
                t.sevenClass.at(place) = static_cast<std::uint16_t>(rankClass);
                t.sevenNaming.at(place) = sevenNamingOf(counts, t.strengthOf[rankClass]);
            }
        }
    }
}

}  // namespace

// Ranks a hand directly from the counts, testing categories from strongest to weakest. flushRanks
// uses the r + 1 layout with the ace also in bit 0. It is 0 without a flush and must otherwise
// hold at least five ranks, as any other value is taken as a flush. cardCount matters just for
// high card.
std::uint32_t rankByRules(const int counts[13], std::uint32_t flushRanks, int cardCount) {
    std::uint32_t cardSet = 0;
    std::uint32_t pairSet = 0;
    int quads = -1;
    int trips = -1;
    for (int r = 12; r >= 0; --r) {
        const std::uint32_t bit = 2u << r;
        // Asks for exactly four. A rank held five times or more counts as three of a kind and as a
        // pair instead, which keeps repeated cards rankable.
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
    // Copies the ace from bit 13 to bit 0 so that it can also start a run. cardSet stays without
    // the copy, or the ace could be counted twice.
    const std::uint32_t allRanks = cardSet | ((cardSet >> 13) & 1u);
    const std::uint32_t flushRun = flushRanks != 0 ? highestRun(flushRanks) : 0;
    const std::uint32_t run = highestRun(allRanks);
    const int pairs = std::popcount(pairSet);
    using H = HandRanking;

    if (flushRun != 0) {
        return H::pack(flushRun == ROYAL_RUN ? Category::ROYAL_FLUSH : Category::STRAIGHT_FLUSH, flushRun, 0);
    }
    // Must come before the full house: a rank held four times also sets trips and pairSet, so four
    // of a kind with a pair would pass that test.
    if (quads >= 0) {
        const std::uint32_t q = 2u << quads;
        return H::pack(Category::FOUR_OF_A_KIND, q, highestRanks(cardSet & ~q, 1));
    }
    // pairSet includes the triple's own rank, hence two or more. With two triples, the lower one
    // supplies the pair.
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
        // With three pairs, the third stays in cardSet and competes with the single cards as
        // kicker.
        return H::pack(Category::TWO_PAIR, two, highestRanks(cardSet & ~two, 1));
    }
    if (pairs == 1) {
        // With fewer than three other ranks the kickers come out as 0, so a pair with two side
        // cards ranks the same as the bare pair.
        return H::pack(Category::ONE_PAIR, pairSet, highestRanks(cardSet & ~pairSet, 3));
    }
    // Hands of fewer than five cards ask for just as many ranks as they have; asking for five
    // would give an empty set.
    return H::pack(Category::HIGH_CARD, highestRanks(cardSet, std::min(HandRanking::MAX_HAND, cardCount)), 0);
}

std::unique_ptr<HandTables> HandTables::build() {
    auto tables = std::make_unique<HandTables>();
    // The other two builders read classes through lowBase, highIndex and byCounts, so this one
    // must finish first.
    buildHoldem(*tables);
    buildOmaha(*tables);
    buildSeven(*tables);
    return tables;
}

// Precomputes, for every four-card rank pocket and rank triple, which two pocket cards make the
// best hand without a flush. An entry holds a compact class number above SET_SHIFT and the chosen
// card pair, 0 to 5, below it. It needs the finished omahaByRanks and tripleRow of t.
std::unique_ptr<HandTables::OmahaFour> HandTables::buildOmahaFour(const HandTables& t) {
    auto four = std::make_unique<OmahaFour>();
    for (std::size_t i = 0; i < t.tripleRow.size(); ++i) {
        // Dividing by the row length turns a row start back into the triple's number: 182 becomes
        // 2.
        four->tripleIndex[i] = static_cast<std::uint16_t>(t.tripleRow[i] / RANK_PAIRS);
    }
    std::vector<std::uint16_t> classes(t.omahaByRanks);
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    if (classes.size() > (std::size_t{1} << (16 - OmahaFour::SET_SHIFT))) {
        throw std::logic_error("evaluator: more Omaha set classes than an entry holds");
    }
    std::vector<std::uint16_t> placeOf(CLASS_MASK + 1u, 0);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // Renumbers the classes in use from 0 without gaps, to leave room for the card pair in 16
        // bits. The list is sorted, so a larger number still means a stronger hand, and classOfSet
        // leads back to the class.
        placeOf[classes[i]] = static_cast<std::uint16_t>(i);
    }
    four->classOfSet = std::move(classes);

    constexpr int SORTED_PAIRS[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    four->best.assign(std::size_t{OmahaFour::POCKETS} * RANK_TRIPLES, 0);
    int pockets = 0;
    for (int r0 = 0; r0 < 13; ++r0) {
        for (int r1 = r0; r1 < 13; ++r1) {
            for (int r2 = r1; r2 < 13; ++r2) {
                for (int r3 = r2; r3 < 13; ++r3, ++pockets) {
                    const int r[4] = {r0, r1, r2, r3};
                    // Each rank pair once: its ranks' first sorted cards.
                    int pairs[6];
                    int places[6];
                    int count = 0;
                    for (int s = 0; s < 6; ++s) {
                        const int a = SORTED_PAIRS[s][0];
                        const int b = SORTED_PAIRS[s][1];
                        const int firstA = static_cast<int>(std::find(r, r + 4, r[a]) - r);
                        const int firstB = static_cast<int>(std::find(r, r + 4, r[b]) - r);
                        // Sorted ranks 5 5 5 9 keep pair 0 (5 5) and pair 2 (5 9); the other four
                        // repeat those ranks with other cards. Without this, such repeats would
                        // set off the tie check below.
                        if (a == firstA && (r[a] == r[b] ? b == a + 1 : b == firstB)) {
                            pairs[count] = t.pairIndex[r[a] * 13 + r[b]];
                            places[count++] = s;
                        }
                    }
                    const std::size_t row =
                        static_cast<std::size_t>(pocketIndex(r0, r1, r2, r3)) * RANK_TRIPLES;
                    for (int q = 0; q < RANK_TRIPLES; ++q) {
                        const std::uint16_t* classOf = t.omahaByRanks.data() + q * RANK_PAIRS;
                        int best = 0;
                        for (int k = 1; k < count; ++k) {
                            if (classOf[pairs[k]] > classOf[pairs[best]]) {
                                best = k;
                            }
                        }
                        // Two different pairs with the same triple give different five-card rank
                        // patterns, which rankByRules keeps apart, so a tie here means that the
                        // tables are inconsistent.
                        for (int k = 0; k < count; ++k) {
                            if (k != best && classOf[pairs[k]] == classOf[pairs[best]] &&
                                classOf[pairs[k]] != 0) {
                                // Input order would have to choose: the entry could not say which.
                                throw std::logic_error("evaluator: two Omaha rank pairs tie with a triple");
                            }
                        }
                        four->best[row + q] = static_cast<std::uint16_t>(
                            placeOf[classOf[pairs[best]]] << OmahaFour::SET_SHIFT | places[best]);
                    }
                }
            }
        }
    }
    // The four nested loops visit 13 * 14 * 15 * 16 / 24 = 1820 pockets, the number of rows the
    // table must have.
    if (pockets != OmahaFour::POCKETS) {
        throw std::logic_error("evaluator: Omaha pockets miscounted");
    }
    return four;
}

const HandTables::OmahaFour& HandTables::sharedOmahaFour() {
    // The static local is built on the first call, and concurrent callers wait for it. If the
    // build throws, the next call tries again.
    static const std::unique_ptr<OmahaFour> tables = buildOmahaFour(get());
    return *tables;
}

const HandTables& HandTables::shared() {
    static const std::unique_ptr<HandTables> tables = build();
    return *tables;
}

// The position of a strength in strengthOf is its class, so strengthOf must be filled and sorted.
// A strength not in the list would get the class of the next higher one, or the last class if it
// lies above all.
std::uint32_t HandTables::classOf(std::uint32_t strength) const {
    // Every strength the rules give for up to seven cards is listed.
    const auto at = std::lower_bound(strengthOf.begin(), strengthOf.end(), strength);
    return static_cast<std::uint32_t>(std::min<std::ptrdiff_t>(
        at - strengthOf.begin(), static_cast<std::ptrdiff_t>(strengthOf.size()) - 1));
}

// Counts the elements in use, not spare vector capacity. The separate OmahaFour tables are not
// part of the sum.
std::size_t HandTables::bytes() const {
    return sizeof(HandTables) + byCounts.size() * sizeof(byCounts[0]) +
           strengthOf.size() * sizeof(strengthOf[0]) + naming.size() * sizeof(naming[0]) +
           omahaByRanks.size() * sizeof(omahaByRanks[0]);
}

}  // namespace qx::table
