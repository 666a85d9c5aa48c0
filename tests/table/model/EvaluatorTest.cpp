/*
 * Holds the poker evaluators to a second ranker made of loops and counting arrays. Seeded deals,
 * some spoiled by a repeated or hidden card, go through both, and category, named cards and their
 * order must agree. Unspoiled hold'em deals of five or more cards are also checked against a
 * search over all five-card subsets. The seven-card paths are held to the general path, and card
 * models to plain values. Hand-written hands, comparison and refused input follow. Categories run
 * from 1, a royal flush, to 10, a high card, so the lower number is the stronger hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "CardText.h"
#include "table/model/cards/CardModel.h"
#include "table/model/cards/CombinationLocaleTag.h"
#include "table/model/evaluator/CombinationHelper.h"
#include "table/model/evaluator/ICombinationHelper.h"
#include "table/model/evaluator/SevenCardPaths.h"

namespace qx::table {
namespace {

using test::cards;

// ---------------------------------------------------------------------------
// A reference ranker written straight from the rules, with plain loops and
// counting arrays, to hold the bit-set evaluator to them.
struct Ref {
    // A hand with a hidden card keeps these defaults: category 10, no masks and no cards.
    int type = 10;
    // Rank mask of a straight, flush or straight flush, 0 for other hands. Rank r sits at bit r +
    // 1, and bit 0 is the ace counted low.
    int flushStraight = 0;
    // Masks in the same layout: first the grouped ranks, then the kickers. A high card has one
    // mask only, straights and flushes have none.
    std::vector<int> sames;
    // The cards that make the combination, in input order; hand holds the same cards followed by
    // kickers up to five.
    std::vector<int> combo;
    std::vector<int> hand;
};

int refTrimRow(int mask) {
    int best = 0, length = 0;
    for (int bit = 0; bit <= 13; ++bit) {
        if (mask & (1 << bit)) {
            // Each later hit overwrites best, so the highest run wins. With bits 2 to 8 set, hits
            // at 6, 7 and 8 leave bits 4 to 8.
            if (++length >= 5) {
                best = 0x1F << (bit - 4);
            }
        } else {
            length = 0;
        }
    }
    return best;
}

int refTrimCount(int mask, int n) {
    int result = 0, got = 0;
    // Stops at bit 1, since bit 0 repeats the ace that bit 13 already stands for.
    for (int bit = 13; bit >= 1 && got < n; --bit) {
        if (mask & (1 << bit)) {
            result |= 1 << bit;
            ++got;
        }
    }
    // All or nothing: with fewer than n ranks the mask is 0, so a pocket pair before the flop has
    // no kicker mask.
    return got < n ? 0 : result;
}

// Values run suit by suit, 13 to a suit, from the deuce at 0 to the ace at 12. So 25 is rank 12 of
// suit 1, another ace.
int rankOf(int v) {
    return v % 13;
}
int suitOf(int v) {
    return v / 13;
}

// Ranks only when withCards is false (the Omaha search compares ranks alone).
Ref reference(const std::vector<int>& in, bool withCards = true) {
    Ref out;
    for (int v : in) {
        // The return must come before the counting below, where -1 would give a negative shift and
        // array index.
        if (v == -1) {
            return out;
        }
    }
    int suitSet[4] = {0, 0, 0, 0};
    int count[13] = {};
    for (int v : in) {
        suitSet[suitOf(v)] |= 1 << (rankOf(v) + 1);
        // The ace also sets bit 0, which makes A 2 3 4 5 the plain run of bits 0 to 4.
        if (rankOf(v) == 12) {
            suitSet[suitOf(v)] |= 1;
        }
        ++count[rankOf(v)];
    }
    int all = 0, flushSuit = -1, sfRun = 0, flushRanks = 0;
    for (int s = 0; s < 4; ++s) {
        all |= suitSet[s];
        // 65534 drops bit 0. Without that, A 2 3 4 of one suit would set bits 0, 1, 2, 3 and 13
        // and pass for five cards. Bits count distinct ranks, so a repeated card does not help
        // towards a flush.
        if (__builtin_popcount(suitSet[s] & 65534) >= 5) {
            flushSuit = s;
            sfRun = refTrimRow(suitSet[s]);
            if (sfRun == 0) {
                flushRanks = refTrimCount(suitSet[s], 5);
            }
        }
    }
    const int straight = refTrimRow(all);
    int quads = -1, trips = -1, pairSet = 0, cardSet = 0;
    // Going down from the ace makes the first rank found the highest one for quads and trips.
    for (int r = 12; r >= 0; --r) {
        if (count[r] == 4 && quads < 0)
            quads = r;
        if (count[r] >= 3 && trips < 0)
            trips = r;
        if (count[r] >= 2)
            pairSet |= 1 << (r + 1);
        if (count[r] >= 1)
            cardSet |= 1 << (r + 1);
    }
    // Ranks held three or four times are in pairSet too. A full house therefore shows as trips
    // with at least two ranks here: K K K 2 2 gives 2.
    const int pairs = __builtin_popcount(pairSet);
    if (sfRun != 0) {
        // Bits 9 to 13 are ten to ace, the only run that makes category 1.
        out.type = sfRun == (0x1F << 9) ? 1 : 2;
        out.flushStraight = sfRun;
    } else if (quads >= 0) {
        out.type = 3;
        out.sames = {1 << (quads + 1), refTrimCount(cardSet & ~(1 << (quads + 1)), 1)};
    } else if (trips >= 0 && pairs >= 2) {
        out.type = 4;
        // The pair is the highest other rank held at least twice, so a second set can serve as the
        // pair.
        out.sames = {1 << (trips + 1), refTrimCount(pairSet & ~(1 << (trips + 1)), 1)};
    } else if (flushSuit >= 0) {
        out.type = 5;
        out.flushStraight = flushRanks;
    } else if (straight != 0) {
        out.type = 6;
        out.flushStraight = straight;
    } else if (trips >= 0) {
        out.type = 7;
        out.sames = {1 << (trips + 1), refTrimCount(cardSet & ~(1 << (trips + 1)), 2)};
    } else if (pairs >= 2) {
        const int two = refTrimCount(pairSet, 2);
        out.type = 8;
        out.sames = {two, refTrimCount(cardSet & ~two, 1)};
    } else if (pairs == 1) {
        out.type = 9;
        out.sames = {pairSet, refTrimCount(cardSet & ~pairSet, 3)};
    } else {
        out.type = 10;
        // No rank repeats in this branch, so a two-card hand has exactly two ranks; asking for
        // five would give 0.
        out.sames = {refTrimCount(cardSet, std::min<int>(5, static_cast<int>(in.size())))};
    }
    if (!withCards) {
        return out;
    }

    std::vector<bool> taken(in.size(), false);
    // Cards are taken by position, not by value, so two copies of one card are marked apart.
    auto take = [&](std::size_t i) {
        out.combo.push_back(in[i]);
        taken[i] = true;
    };
    if (out.type <= 2 || out.type == 5) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            const int r = rankOf(in[i]);
            // The second half lets the ace in when it plays low, as in A 2 3 4 5 of one suit,
            // where bit 13 is not in the run.
            const bool inRun = (out.flushStraight & (1 << (r + 1))) || (r == 12 && (out.flushStraight & 1));
            if (suitOf(in[i]) == flushSuit && inRun)
                take(i);
        }
    } else if (out.type == 6) {
        // Clearing each rank once it is used names one card per rank, the first in input order: 9h
        // 8d 9c 7s 6d 8c 5c gives 9h 8d 7s 6d 5c.
        int left = out.flushStraight;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const int r = rankOf(in[i]);
            if (left & (1 << (r + 1))) {
                left &= ~(1 << (r + 1));
                take(i);
            } else if (r == 12 && (left & 1)) {
                left &= ~1;
                take(i);
            }
        }
    } else if (out.type == 4) {
        int pairRank = -1;
        for (int r = 0; r < 13; ++r) {
            if (out.sames[1] == 1 << (r + 1))
                pairRank = r;
        }
        int pairTaken = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (rankOf(in[i]) == trips) {
                // The limit of two matters when the pair comes from a second set: K K K with 2s 2d
                // 2c names 2s and 2d.
                take(i);
            } else if (rankOf(in[i]) == pairRank && pairTaken < 2) {
                ++pairTaken;
                take(i);
            }
        }
    } else if (out.type != 10) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (out.sames[0] & (1 << (rankOf(in[i]) + 1)))
                take(i);
        }
    }
    auto highestFree = [&]() {
        int best = -1;
        for (std::size_t i = 0; i < in.size(); ++i) {
            // The strict comparison keeps the first of equal ranks, so input order decides between
            // them.
            if (!taken[i] && (best < 0 || rankOf(in[i]) > rankOf(in[best])))
                best = static_cast<int>(i);
        }
        return best;
    };
    // Only a high card arrives here with nothing taken, and its highest card alone is the
    // combination. The check for an empty input keeps the -1 of highestFree out of take.
    if (out.combo.empty() && !in.empty()) {
        take(static_cast<std::size_t>(highestFree()));
    }
    out.hand = out.combo;
    // Kickers follow from high to low, so 7h 7d 7c 2s 9d Jc Qh ends in Qh Jc. A hand of fewer than
    // five cards stops when it runs out.
    while (out.hand.size() < 5) {
        const int next = highestFree();
        if (next < 0)
            break;
        out.hand.push_back(in[next]);
        taken[next] = true;
    }
    return out;
}

// Negative when a is stronger, as the rules compare.
int refBest(const Ref& a, const Ref& b) {
    if (a.type != b.type)
        return a.type - b.type;
    // Masks compare as numbers because the highest differing rank decides. The low straight is 31,
    // below the 62 of the six-high one.
    if (a.type <= 2 || a.type == 5 || a.type == 6)
        return b.flushStraight - a.flushStraight;
    // A high card has no second mask, so it has to return here even when the first ones are equal.
    if (a.sames[0] != b.sames[0] || a.type == 10)
        return b.sames[0] - a.sames[0];
    return b.sames[1] - a.sames[1];
}

// Tries each two pocket cards with each three board cards, 6 times 10 = 60 hands for four and five
// cards. Ranks are enough for the search; the winning set is evaluated once more at the end to
// name its cards.
Ref referenceOmaha(const std::vector<int>& pocket, const std::vector<int>& board) {
    Ref best;
    std::vector<int> bestSet;
    auto consider = [&](const std::vector<int>& set) {
        Ref r = reference(set, false);
        // A later set replaces the best only when it is strictly stronger, so the first enumerated
        // of equal hands supplies the names.
        if (bestSet.empty() || refBest(best, r) > 0) {
            best = r;
            bestSet = set;
        }
    };
    for (std::size_t i = 0; i < pocket.size(); ++i) {
        for (std::size_t j = i + 1; j < pocket.size(); ++j) {
            // Before the flop there are no board cards to combine, and the pocket pairs are ranked
            // as two-card hands.
            if (board.empty()) {
                consider({pocket[i], pocket[j]});
                continue;
            }
            for (std::size_t k = 0; k < board.size(); ++k)
                for (std::size_t l = k + 1; l < board.size(); ++l)
                    for (std::size_t m = l + 1; m < board.size(); ++m)
                        consider({pocket[i], pocket[j], board[k], board[l], board[m]});
        }
    }
    return reference(bestSet);
}

// Plain five-card poker ranking, for the category of the best five of n cards.
int classicCategory(std::array<int, 5> h) {
    int count[13] = {};
    bool flush = true;
    int mask = 0;
    for (int v : h) {
        ++count[rankOf(v)];
        mask |= 1 << rankOf(v);
        flush = flush && suitOf(v) == suitOf(h[0]);
    }
    bool straight = false;
    int high = -1;
    for (int top = 12; top >= 4 && !straight; --top) {
        // Slides a window of five ranks down from the ace. For top 12 the shift is 8, which tests
        // ten to ace.
        if (((mask >> (top - 4)) & 0x1F) == 0x1F) {
            straight = true;
            high = top;
        }
    }
    // Here the ace has only its high bit, so the low straight needs a test of its own: bit 12 with
    // bits 0 to 3. Its high card is the five, rank 3.
    if (!straight && mask == ((1 << 12) | 0xF)) {
        straight = true;
        high = 3;
    }
    std::vector<int> c(count, count + 13);
    // With the counts sorted downwards the first two tell the shape: 3 and 2 a full house, 2 and 2
    // two pairs.
    std::sort(c.rbegin(), c.rend());
    if (straight && flush)
        return high == 12 ? 1 : 2;
    if (c[0] == 4)
        return 3;
    if (c[0] == 3 && c[1] == 2)
        return 4;
    if (flush)
        return 5;
    if (straight)
        return 6;
    if (c[0] == 3)
        return 7;
    if (c[0] == 2 && c[1] == 2)
        return 8;
    if (c[0] == 2)
        return 9;
    return 10;
}

int bestClassicCategory(const std::vector<int>& in) {
    // One worse than a high card, so the first five-card subset replaces it. Seven cards have 21
    // subsets.
    int best = 11;
    const int n = static_cast<int>(in.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e)
                        best = std::min(best, classicCategory({in[a], in[b], in[c], in[d], in[e]}));
    return best;
}

std::vector<int> deal(std::mt19937& rng, int count) {
    std::array<int, 52> deck;
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = 0; i < count; ++i) {
        // Picking from i onwards keeps the cards already dealt out of reach, so the hand has no
        // repeats. The standard leaves this distribution's algorithm open, so one seed can give
        // other deals with another library.
        std::uniform_int_distribution<int> pick(i, 51);
        std::swap(deck[i], deck[pick(rng)]);
    }
    return {deck.begin(), deck.begin() + count};
}

// A server may deal a card twice or hide one; about one deal in ten gets a
// repeated card and one in twenty a hidden one. The faults come from their own
// generator, so the other deals stay those of the seed.
enum class Fault { NONE, REPEATED, HIDDEN };

Fault spoil(std::mt19937& faults, std::vector<int>& dealt) {
    const unsigned roll = faults() % 20;
    std::uniform_int_distribution<std::size_t> at(0, dealt.size() - 1);
    if (roll < 2) {
        const std::size_t from = at(faults);
        std::size_t to = at(faults);
        // When both draws hit one place, the target moves on by one and wraps, for example from 6
        // to 0 of seven. The copy thus lands on another card; this needs at least two cards.
        to = to == from ? (to + 1) % dealt.size() : to;
        dealt[to] = dealt[from];
        return Fault::REPEATED;
    }
    if (roll == 2) {
        dealt[at(faults)] = -1;
        return Fault::HIDDEN;
    }
    return Fault::NONE;
}

// std::span has no operator== of its own, so the tests compare vectors.
std::vector<int> asVector(std::span<const int> s) {
    return {s.begin(), s.end()};
}

constexpr int DEALS = 100'000;

class HoldemAgainstReference : public ::testing::TestWithParam<int> {};

TEST_P(HoldemAgainstReference, AgreesOnEverySeededDeal) {
    // The parameter is the number of board cards. It also shifts the seeds, so the sizes do not
    // share a random sequence.
    const int boardSize = GetParam();
    std::mt19937 rng(20240 + boardSize);
    std::mt19937 faults(9 + boardSize);
    // The helpers live through the whole loop, so anything left over from one deal would show up
    // in the next.
    CombinationHelper helper;
    HoldemCombinationHelper holdem;
    CombinationHelper previous;
    Ref previousRef;
    bool havePrevious = false;
    for (int n = 0; n < DEALS; ++n) {
        // The first two cards are the pocket and the rest is the board; the reference sees them as
        // one list in that order.
        std::vector<int> dealt = deal(rng, 2 + boardSize);
        const Fault fault = spoil(faults, dealt);
        const Ref ref = reference(dealt);
        helper.calculate(std::span<const int>(dealt));
        ASSERT_EQ(helper.type(), ref.type) << n;
        ASSERT_EQ(helper.flushStraightCombo(), ref.flushStraight) << n;
        ASSERT_EQ(helper.samesCombo(), ref.sames) << n;
        // Each deal against the one before: stronger, weaker or equal as the rules say.
        if (fault != Fault::HIDDEN) {
            // Hidden deals are left out because their reference has no masks for refBest to read.
            // The previous deal is thus the last one without a hidden card.
            if (havePrevious) {
                const int rule = refBest(ref, previousRef);
                const int ours = CombinationHelper::bestCombo(helper, previous);
                // Only the signs are compared, since the two functions need not agree on the size
                // of the difference.
                ASSERT_EQ((rule > 0) - (rule < 0), (ours > 0) - (ours < 0)) << n;
            }
            previous = helper;
            previousRef = ref;
            havePrevious = true;
        }
        // The rank alone takes a path of its own through the tables.
        ASSERT_EQ(HandRanking::rank(dealt.data(), static_cast<int>(dealt.size())).strength,
                  helper.ranking().strength)
            << n;
        // Repeated cards are left out because the classic ranker sees a flush in any five cards of
        // one suit. Ah Ah Kh Qh 2h would be a flush to it, while the reference counts four
        // distinct ranks.
        if (dealt.size() >= 5 && fault == Fault::NONE) {
            ASSERT_EQ(helper.type(), bestClassicCategory(dealt)) << n;
        }
        const std::span<const int> pocket(dealt.data(), 2);
        const std::span<const int> board(dealt.data() + 2, boardSize);
        const Combination combo = holdem.getCombination(pocket, board);
        if (fault == Fault::HIDDEN) {
            // Nothing is named from a hand with a hidden card.
            ASSERT_FALSE(combo.isKnown()) << n;
            ASSERT_TRUE(combo.handCards().empty()) << n;
            continue;
        }
        ASSERT_EQ(combo.category(), ref.type);
        ASSERT_EQ(combo.comboNameTag(), CombinationLocaleTag::getComboTag(ref.type));
        ASSERT_EQ(asVector(combo.comboCards()), ref.combo) << n;
        ASSERT_EQ(asVector(combo.handCards()), ref.hand) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(BoardSizes, HoldemAgainstReference, ::testing::Values(0, 3, 4, 5));

class OmahaAgainstReference : public ::testing::TestWithParam<int> {};

TEST_P(OmahaAgainstReference, AgreesOnEverySeededDeal) {
    const int boardSize = GetParam();
    std::mt19937 rng(777 + boardSize);
    std::mt19937 faults(99 + boardSize);
    OmahaCombinationHelper omaha;
    for (int n = 0; n < DEALS; ++n) {
        std::vector<int> dealt = deal(rng, 4 + boardSize);
        const Fault fault = spoil(faults, dealt);
        // The order matters: pocket cards come before board cards in the sets of referenceOmaha,
        // and the named cards are compared in that order.
        const std::vector<int> pocket(dealt.begin(), dealt.begin() + 4);
        const std::vector<int> board(dealt.begin() + 4, dealt.end());
        const Combination combo = omaha.getCombination(pocket, board);
        // This has to come before referenceOmaha, whose comparison reads masks that a hand with a
        // hidden card does not have.
        if (fault == Fault::HIDDEN) {
            ASSERT_FALSE(combo.isKnown()) << n;
            ASSERT_TRUE(combo.handCards().empty()) << n;
            continue;
        }
        const Ref ref = referenceOmaha(pocket, board);
        ASSERT_EQ(combo.category(), ref.type) << n;
        ASSERT_EQ(asVector(combo.comboCards()), ref.combo) << n;
        ASSERT_EQ(asVector(combo.handCards()), ref.hand) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(BoardSizes, OmahaAgainstReference, ::testing::Values(0, 3, 4, 5));

// Seven known cards take one of two paths, chosen by the processor: each is held
// to the general path, on seeded deals with faults and on values outside the deck
// at every place.
struct SevenCardPath {
    const char* name;
    SevenCardPaths::Rank rank;
    SevenCardPaths::Name nameHoldem;
    SevenCardPaths::NamePacked namePacked;
    // Makes the test skip this path on a processor without AVX2, where its instructions could not
    // run.
    bool needsAvx2;
};

// The values one a byte, as the packed path takes them; false for one it may not
// be handed (64 or more, or below 0).
bool packed(const std::vector<int>& dealt, std::uint64_t& out) {
    out = 0;
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        // 52 to 63 pass although they are no cards, so the packed path has to turn them down
        // itself.
        if (dealt[i] < 0 || dealt[i] >= 64) {
            return false;
        }
        // The first card is in the lowest byte: 12 followed by 25 gives 12 + 25 * 256 = 6412.
        out |= std::uint64_t(dealt[i]) << (8 * i);
    }
    return true;
}

class SevenCardPathAgainstGeneral : public ::testing::TestWithParam<SevenCardPath> {};

TEST_P(SevenCardPathAgainstGeneral, RanksAndNamesAsTheGeneralPath) {
    const SevenCardPath& path = GetParam();
    if (path.needsAvx2 && !SevenCardPaths::avx2()) {
        GTEST_SKIP() << "the processor has no AVX2";
    }
    const HandTables* tables = &HandTables::get();
    std::mt19937 rng(5150);
    std::mt19937 faults(51);
    // A failure prints the index into this list: the seeded deals come first, then 49 hands with
    // one bad value from index 100000, then the 6 written hands from 100049.
    std::vector<std::vector<int>> deals;
    for (int n = 0; n < DEALS; ++n) {
        deals.push_back(deal(rng, 7));
        spoil(faults, deals.back());
    }
    const std::vector<int> hand = cards("Ac Kd 7h 7s 2c 9d Jh");
    // The values lie just outside the deck, on both sides of the packed limit of 64, and beyond
    // one byte. 256 and 268 have the low bytes 0 and 12, which would name cards.
    for (const int bad : {-1, 52, 63, 64, 256, 268, 0x7FFFFFFF}) {
        for (std::size_t at = 0; at < hand.size(); ++at) {
            deals.push_back(hand);
            deals.back()[at] = bad;
        }
    }
    // Groups holding more cards than the hand names, where input order chooses
    // (two sets, each first and second) or must not (quads over a set, a set and
    // two pairs, three pairs).
    for (const char* shown : {"Kh Kd Kc 2s 2d 2c 3h", "2s 2d Kh 2c Kd 3h Kc", "3h 2c Kc 2d Kd 2s Kh",
                              "Ah Ad Ac As Kd Kc Kh", "Qh 7d Qc 7s 3d 3c Qd", "Jh 4d 9c 4s Jd 9h 2c"}) {
        deals.push_back(cards(shown));
    }
    for (std::size_t n = 0; n < deals.size(); ++n) {
        const std::vector<int>& dealt = deals[n];
        HandRanking general;
        HandCards named;
        // The general path gives the expected result. The strength must match exactly here, not
        // just in order.
        HandRanking::evaluate(dealt.data(), 7, general, named);
        const HandRanking ours = path.rank(tables, dealt.data());
        ASSERT_EQ(ours.ranked, general.ranked) << n;
        ASSERT_EQ(ours.strength, general.strength) << n;
        ASSERT_EQ(ours.flushSuit, general.flushSuit) << n;

        Combination expected;
        // The same seven cards are split as two and five, the form in which the path under test
        // takes its pocket and board.
        HandRanking::nameHoldem(dealt.data(), 2, dealt.data() + 2, 5, expected);
        Combination combo;
        path.nameHoldem(tables, dealt.data(), dealt.data() + 2, combo);
        ASSERT_EQ(combo.category(), expected.category()) << n;
        ASSERT_EQ(asVector(combo.comboCards()), asVector(expected.comboCards())) << n;
        ASSERT_EQ(asVector(combo.handCards()), asVector(expected.handCards())) << n;

        std::uint64_t values;
        // Deals with a hidden card or a value of 64 and more cannot be packed and are checked
        // through the other two functions only.
        if (packed(dealt, values)) {
            Combination fromPacked;
            path.namePacked(tables, values, fromPacked);
            ASSERT_EQ(fromPacked.category(), expected.category()) << n;
            ASSERT_EQ(asVector(fromPacked.comboCards()), asVector(expected.comboCards())) << n;
            ASSERT_EQ(asVector(fromPacked.handCards()), asVector(expected.handCards())) << n;
        }
    }
}

// The last argument turns the name into part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Processors, SevenCardPathAgainstGeneral,
    ::testing::Values(SevenCardPath{"portable", &SevenCardPaths::rankPortably, &SevenCardPaths::namePortably,
                                    &SevenCardPaths::namePackedPortably, false},
                      SevenCardPath{"avx2", &SevenCardPaths::rankAvx2, &SevenCardPaths::nameAvx2,
                                    &SevenCardPaths::namePackedAvx2, true}),
    [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------
// Named hands: which cards are named, and in which order.
struct NamedHand {
    const char* name;
    const char* pocket;
    const char* board;
    int category;
    // The cards are compared in the order written here, so a case pins the naming order as well as
    // the choice.
    const char* combo;
    const char* hand;  // nullptr: same as combo
};

class HoldemNamedHands : public ::testing::TestWithParam<NamedHand> {};

TEST_P(HoldemNamedHands, NamesTheCards) {
    const NamedHand& c = GetParam();
    HoldemCombinationHelper holdem;
    const Combination combo = holdem.getCombination(cards(c.pocket), cards(c.board));
    EXPECT_EQ(combo.category(), c.category);
    EXPECT_EQ(combo.getComboCards(), cards(c.combo));
    EXPECT_EQ(combo.getHandCards(), cards(c.hand ? c.hand : c.combo));
}

// flushTopFive holds six hearts and drops the deuce. threePairsKickerFirstOfRank leaves its nines
// as the third pair, so a nine is the kicker ahead of the five, and 9d comes before 9c in the
// input.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoldemNamedHands,
    ::testing::Values(
        NamedHand{"royal", "As Ks", "Qs Js Ts 2c 3d", 1, "As Ks Qs Js Ts", nullptr},
        NamedHand{"sixHighStraightFlush", "2s 3s", "4s 5s 6s Ks As", 2, "2s 3s 4s 5s 6s", nullptr},
        NamedHand{"steelWheel", "As 2s", "3s 4s 5s Kd Qc", 2, "As 2s 3s 4s 5s", nullptr},
        NamedHand{"wheel", "Ah 2d", "3c 4s 5h 9d Tc", 6, "Ah 2d 3c 4s 5h", nullptr},
        NamedHand{"nineHighStraight", "9h 8d", "7c 6s 5d 4c 3h", 6, "9h 8d 7c 6s 5d", nullptr},
        NamedHand{"flushTopFive", "Ah Kh", "Qh 2h 7h 9h 9d", 5, "Ah Kh Qh 7h 9h", nullptr},
        NamedHand{"fullHouse", "Kh Kd", "Kc 2s 2d 3c 3h", 4, "Kh Kd Kc 3c 3h", nullptr},
        NamedHand{"fullHouseFirstTwoOfTrips", "Kh Kd", "Kc 2s 2d 2c 3h", 4, "Kh Kd Kc 2s 2d", nullptr},
        NamedHand{"straightOverPairFirstOfRank", "9h 8d", "9c 7s 6d 8c 5c", 6, "9h 8d 7s 6d 5c", nullptr},
        NamedHand{"threePairsKickerFirstOfRank", "Jh Jd", "Qc 9d Qs 9c 5h", 8, "Jh Jd Qc Qs",
                  "Jh Jd Qc Qs 9d"},
        NamedHand{"quadsKicker", "Ah Ad", "Ac As Kd Kc 3d", 3, "Ah Ad Ac As", "Ah Ad Ac As Kd"},
        NamedHand{"twoPair", "Jh Jd", "4c 4s 9d 9c Qh", 8, "Jh Jd 9d 9c", "Jh Jd 9d 9c Qh"},
        NamedHand{"trips", "7h 7d", "7c 2s 9d Jc Qh", 7, "7h 7d 7c", "7h 7d 7c Qh Jc"},
        NamedHand{"aceHighPreflop", "Ah 2d", "", 10, "Ah", "Ah 2d"},
        NamedHand{"pocketPair", "5h 5d", "", 9, "5h 5d", nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

class OmahaNamedHands : public ::testing::TestWithParam<NamedHand> {};

TEST_P(OmahaNamedHands, UsesTwoPocketAndThreeBoardCards) {
    const NamedHand& c = GetParam();
    OmahaCombinationHelper omaha;
    const Combination combo = omaha.getCombination(cards(c.pocket), cards(c.board));
    EXPECT_EQ(combo.category(), c.category);
    EXPECT_EQ(combo.getComboCards(), cards(c.combo));
    // In these cases a null hand leaves the full hand unchecked; it does not fall back to the
    // combination.
    if (c.hand) {
        EXPECT_EQ(combo.getHandCards(), cards(c.hand));
    }
}

// noFlushWithTwoBoardSpades holds four spades in the pocket, but two of them with the two on the
// board make only four, so a high card is left. In higherPairDecides kings and fives beat queens
// and jacks, because the top pair is compared first.
INSTANTIATE_TEST_SUITE_P(
    Cases, OmahaNamedHands,
    ::testing::Values(
        NamedHand{"aceHighStraightNoWheel", "Ah Kd 2c 3d", "Qs Jc Th 4h 5s", 6, "Ah Kd Qs Jc Th", nullptr},
        NamedHand{"noFlushWithTwoBoardSpades", "As Ks Qs Js", "2s 3s 7d 8c 9h", 10, "As", "As Ks 9h 8c 7d"},
        // Of pairs of equal ranks the first enumerated names the hand, whatever
        // order the pocket's ranks come in.
        NamedHand{"firstOfEqualPairs", "Kc 5d Ah 5c", "2s 3h 4d 9c Qs", 6, "5d Ah 2s 3h 4d", nullptr},
        NamedHand{"higherPairDecides", "Kh Kd Qc Jc", "Qs Jd 5s 5h 2c", 8, "Kh Kd 5s 5h", "Kh Kd 5s 5h Qs"},
        NamedHand{"firstPairBeforeFlop", "As Ah Kd Kc", "", 9, "As Ah", nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HiddenCards, AreNeverEvaluatedAsKnown) {
    HoldemCombinationHelper holdem;
    OmahaCombinationHelper omaha;
    EXPECT_FALSE(holdem.getCombination(cards("?? ??"), cards("As Ks Qs")).isKnown());
    // An empty pocket is treated like a hidden one, even with known cards on the board.
    EXPECT_FALSE(holdem.getCombination(std::span<const int>(), cards("As Ks Qs")).isKnown());
    EXPECT_FALSE(omaha.getCombination(cards("?? ?? ?? ??"), cards("As Ks Qs Js Ts")).isKnown());
    EXPECT_TRUE(holdem.getCombination(cards("As Ks"), cards("")).isKnown());
    const Combination unknown = omaha.getCombination(cards("?? ?? ?? ??"), cards("As Ks Qs Js Ts"));
    EXPECT_TRUE(unknown.comboNameTag().empty());
    EXPECT_TRUE(unknown.comboCards().empty());
    EXPECT_TRUE(unknown.handCards().empty());

    // The plain evaluator keeps its own rule: category 10 and nothing named.
    CombinationHelper helper;
    helper.calculate(cards("As ?? Qs"));
    EXPECT_EQ(helper.type(), 10);
    EXPECT_TRUE(helper.samesCombo().empty());
    EXPECT_FALSE(helper.combination().isKnown());
}

// Seven known cards take a path of their own, which reads each value's low byte:
// a value whose low byte names a card (268 is 12, the ace of clubs, plus 256) is
// still no card, wherever it stands.
TEST(HiddenCards, ValuesOutsideTheDeckAreNoCardsWhereverTheyStand) {
    const std::vector<int> hand = cards("Ac Kd 7h 7s 2c 9d Jh");
    HoldemCombinationHelper holdem;
    // -13 leaves the remainder 0 when divided by 13, the same as a deuce, so a look at the rank
    // alone would not tell it from a card.
    for (const int bad : {-1, -13, 52, 63, 64, 256, 268, 0x7FFFFFFF}) {
        for (std::size_t at = 0; at < hand.size(); ++at) {
            std::vector<int> dealt = hand;
            dealt[at] = bad;
            EXPECT_FALSE(HandRanking::rank(dealt.data(), 7).ranked) << bad << " at " << at;
            const Combination combo = holdem.getCombination(std::span<const int>(dealt.data(), 2),
                                                            std::span<const int>(dealt.data() + 2, 5));
            EXPECT_FALSE(combo.isKnown()) << bad << " at " << at;
            EXPECT_TRUE(combo.handCards().empty()) << bad << " at " << at;
        }
    }
}

// The table evaluates card models; hold'em's two and five take a way of their own.
// Both variants name from models what they name from the models' values, whatever
// the counts, with repeated, hidden and missing cards and values outside the deck.
TEST(EvaluatorModels, NameWhatTheValuesName) {
    HoldemCombinationHelper holdem;
    OmahaCombinationHelper omaha;
    std::mt19937 rng(4711);
    std::mt19937 faults(17);
    auto modelsOf = [](const std::vector<int>& values, std::size_t from, std::size_t to) {
        CardModelList models;
        for (std::size_t i = from; i < to; ++i) {
            // -2 stands for a missing model, which counts as hidden.
            models.push_back(values[i] == -2 ? nullptr : std::make_shared<CardModel>(values[i]));
        }
        return models;
    };
    // A failed ASSERT returns from this lambda only, so the loop below goes on with the next deal.
    auto expectSame = [](const Combination& fromModels, const Combination& fromValues, int n) {
        ASSERT_EQ(fromModels.category(), fromValues.category()) << n;
        ASSERT_EQ(fromModels.comboNameTag(), fromValues.comboNameTag()) << n;
        ASSERT_EQ(asVector(fromModels.comboCards()), asVector(fromValues.comboCards())) << n;
        ASSERT_EQ(asVector(fromModels.handCards()), asVector(fromValues.handCards())) << n;
    };
    for (int n = 0; n < 20'000; ++n) {
        const bool isOmaha = n % 2 == 1;
        // Omaha takes two to six pocket cards and any board up to five.
        const std::size_t pocket = isOmaha ? 2 + static_cast<std::size_t>(n / 2 % 5) : 2;
        // Six rounds of eight get a full board. Round 15 is an Omaha deal with 2 + 7 % 5 = 4
        // pocket cards and 15 / 8 % 6 = 1 on the board; round 6 is hold'em with two on the board.
        const std::size_t board = n % 8 < 6 ? 5 : static_cast<std::size_t>(isOmaha ? n / 8 % 6 : n % 4);
        std::vector<int> dealt = deal(rng, static_cast<int>(pocket + board));
        spoil(faults, dealt);
        // About one deal in sixteen gets a further fault on top of those from spoil, possibly at
        // the same place.
        if (faults() % 16 == 0) {
            dealt[faults() % dealt.size()] = std::array{-2, 52, 63, 64, 268}[faults() % 5];
        }
        std::vector<int> values = dealt;
        // Plain values cannot express a missing model, so -2 becomes the hidden value that the
        // result must match.
        std::replace(values.begin(), values.end(), -2, CardModel::EMPTY);
        // The cast gives both branches the type of the interface; two sibling classes have no
        // common type for the conditional.
        ICombinationHelper& helper = isOmaha ? static_cast<ICombinationHelper&>(omaha) : holdem;
        const Combination fromModels =
            helper.getCombination(modelsOf(dealt, 0, pocket), modelsOf(dealt, pocket, dealt.size()));
        const Combination fromValues = helper.getCombination(
            std::span<const int>(values.data(), pocket), std::span<const int>(values.data() + pocket, board));
        expectSame(fromModels, fromValues, n);
    }
}

TEST(CombinationHelperModels, NamesTheModelsAndEmptiesTheList) {
    CardModelList list;
    for (int v : cards("Jh Jd 4c 4s 9d 9c Qh")) {
        list.push_back(std::make_shared<CardModel>(v));
    }
    // calculate empties the list it is given, so the copy keeps the models. The checks below
    // compare pointers: the helper must return these very models, not equal ones.
    const CardModelList kept = list;
    CombinationHelper helper;
    helper.calculate(list);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(helper.comboCardsVector().size(), 4u);
    EXPECT_EQ(helper.comboCardsVector()[0], kept[0]);
    EXPECT_EQ(helper.comboCardsVector()[3], kept[5]);
    ASSERT_EQ(helper.handCardsVector().size(), 5u);
    EXPECT_EQ(helper.handCardsVector()[4], kept[6]);
    helper.sortComboCards();
    // The helper sorts from high to low by default, which puts the jacks, rank 9, ahead of the
    // nines, rank 7.
    EXPECT_EQ(helper.comboCardsVector()[0]->quality(), 9);
    EXPECT_EQ(helper.comboCardsVector()[3]->quality(), 7);
}

TEST(CombinationHelperCompare, OrdersByCategoryThenRanks) {
    auto eval = [](const char* text) {
        CombinationHelper h;
        h.calculate(cards(text));
        return h;
    };
    const CombinationHelper flush = eval("Ah Kh Qh 7h 9h");
    const CombinationHelper straight = eval("9h 8d 7c 6s 5d");
    const CombinationHelper wheel = eval("Ah 2d 3c 4s 5h");
    const CombinationHelper kingsFives = eval("Kh Kd 5s 5h Qs");
    const CombinationHelper queensJacks = eval("Qh Qd Js Jh Ks");
    EXPECT_LT(CombinationHelper::bestCombo(flush, straight), 0);
    // The ace plays low in the wheel, so it loses to the nine-high straight despite holding the
    // highest card.
    EXPECT_GT(CombinationHelper::bestCombo(wheel, straight), 0);
    EXPECT_LT(CombinationHelper::bestCombo(kingsFives, queensJacks), 0);
    // Suits do not count: equal ranks in other suits are a tie.
    EXPECT_EQ(CombinationHelper::bestCombo(straight, eval("9c 8h 7d 6c 5s")), 0);
    // With false as the last argument compare has the opposite sign of bestCombo: positive when
    // the first hand is stronger.
    EXPECT_GT(CombinationHelper::compare(flush, straight, false), 0);
    EXPECT_EQ(&CombinationHelper::getBestCombo(wheel, straight), &straight);
    const CombinationHelper same = eval("9c 8h 7d 6c 5s");
    // On a tie the first argument is returned. The result refers to one of the arguments, which is
    // why addresses can be compared.
    EXPECT_EQ(&CombinationHelper::getBestCombo(straight, same), &straight);
}

TEST(CombinationValue, SortsAndPrintsItsCards) {
    HoldemCombinationHelper holdem;
    Combination combo = holdem.getCombination(cards("Kh Kd"), cards("Kc 2s 2d 3c 3h"));
    // Without an argument a Combination sorts from low to high, the reverse of CombinationHelper.
    // The kings keep their order from the pocket and board.
    combo.sortComboCards();
    EXPECT_EQ(combo.toString(), "3\u2663 3\u2665 K\u2665 K\u2666 K\u2663");
    combo.sortComboCards(Combination::DESCENDING_SORT);
    EXPECT_EQ(combo.getComboCards()[0] % 13, 11);
    combo.setComboNameTag("custom");
    const Combination copy = combo;
    EXPECT_EQ(copy.comboNameTag(), "custom");
    EXPECT_EQ(Combination().toString(), "");
}

TEST(Evaluators, RefuseMoreCardsThanTheGameHas) {
    HoldemCombinationHelper holdem;
    OmahaCombinationHelper omaha;
    CombinationHelper helper;
    // Three and five make eight cards, one more than a hold'em hand has.
    EXPECT_THROW(holdem.getCombination(cards("As Ks Qs"), cards("2c 3c 4c 5c 6c")), std::invalid_argument);
    EXPECT_THROW(omaha.getCombination(cards("As Ks Qs Js Ts 9s 8s"), cards("")), std::invalid_argument);
    CardModelList seven;
    for (int v : cards("As Ks Qs Js Ts 9s 8s")) {
        seven.push_back(std::make_shared<CardModel>(v));
    }
    // The same seven models are first too large a pocket and then, below, too large a board, so
    // each limit is tested with the other part within bounds.
    EXPECT_THROW(omaha.getCombination(seven, CardModelList(seven.begin(), seven.begin() + 3)),
                 std::invalid_argument);
    EXPECT_THROW(omaha.getCombination(CardModelList(seven.begin(), seven.begin() + 2), seven),
                 std::invalid_argument);
    EXPECT_THROW(helper.calculate(cards("As Ks Qs Js Ts 9s 8s 7s")), std::invalid_argument);
}

}  // namespace
}  // namespace qx::table
