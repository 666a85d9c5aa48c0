/*
 * Ranks poker hands by packing each into one integer that compares directly. evaluate gathers the
 * cards into counts per rank and a rank bit set per suit, then tests the categories from the best
 * down and returns at the first that fits. straightTop and highest read the deciding ranks out of
 * those bit sets, and make packs them under the category.
 */
#include "dealer/HandValue.h"

#include <array>
#include <bit>
#include <stdexcept>
#include <vector>

namespace sandbox::dealer {

namespace {

constexpr int kRanks = 13;
constexpr int kAce = 12;

// Takes at most five ranks, most important first; a sixth would push the category out of its
// place. A pair of aces with king, queen and jack is category 1 and ranks 12, 11, 10, 9, which
// gives 0x1CBA90.
HandValue make(Category category, std::initializer_list<int> ranks) {
    std::uint32_t value = static_cast<std::uint32_t>(category);
    int written = 0;
    for (const int rank : ranks) {
        value = (value << 4) | static_cast<std::uint32_t>(rank);
        ++written;
    }
    // Padding to five ranks keeps the category at bit 20 for each kind of hand, so values of
    // different categories compare correctly.
    for (; written < 5; ++written) {
        value <<= 4;
    }
    return HandValue{value};
}

// The top rank of the best straight in a set of ranks (bit r for rank r), or -1. The ace
// also plays low, under the two: the wheel's top card is the five (rank 3).
int straightTop(std::uint16_t ranks) {
    // Going from the top down makes the first run found the best: ace to six without a seven
    // returns 4, the six, not 3.
    for (int top = kAce; top >= 3; --top) {
        bool run = true;
        for (int r = top; r > top - 5 && run; --r) {
            // Only top 3 reaches below rank 0, at r = -1, where the ace's bit stands in.
            const int bit = r < 0 ? kAce : r;
            run = (ranks >> bit) & 1;
        }
        if (run) {
            return top;
        }
    }
    return -1;
}

// The n highest ranks of a set, leaving out the excluded ones.
std::vector<int> highest(std::uint16_t ranks, std::size_t n, std::initializer_list<int> excluded = {}) {
    // The result holds fewer than n ranks when the set runs out. evaluate indexes it without a
    // check, relying on its five-card minimum and on the order of its tests to leave enough ranks.
    std::vector<int> out;
    for (int r = kAce; r >= 0 && out.size() < n; --r) {
        bool skip = false;
        for (const int e : excluded) {
            skip = skip || e == r;
        }
        if (!skip && ((ranks >> r) & 1)) {
            out.push_back(r);
        }
    }
    return out;
}

}  // namespace

std::string cardText(int card) {
    static const char* kRankText = "23456789TJQKA";
    static const char* kSuitText = "cdhs";
    if (card < 0 || card > 51) {
        return "??";
    }
    // Card 25 is suit 1 and rank 12, so it reads "Ad".
    return {kRankText[rankOf(card)], kSuitText[suitOf(card)]};
}

const char* categoryName(Category category) {
    switch (category) {
        case Category::HighCard:
            return "high card";
        case Category::OnePair:
            return "one pair";
        case Category::TwoPair:
            return "two pair";
        case Category::ThreeOfAKind:
            return "three of a kind";
        case Category::Straight:
            return "straight";
        case Category::Flush:
            return "flush";
        case Category::FullHouse:
            return "full house";
        case Category::FourOfAKind:
            return "four of a kind";
        case Category::StraightFlush:
            return "straight flush";
    }
    return "?";
}

HandValue evaluate(std::span<const int> cards) {
    if (cards.size() < 5 || cards.size() > 7) {
        throw std::invalid_argument("a hand is five to seven cards");
    }
    std::array<int, kRanks> counts{};
    std::array<std::uint16_t, 4> suitRanks{};
    std::uint64_t seen = 0;
    for (const int card : cards) {
        // The range test must come first, as it keeps the shift by card within the 64 bits of
        // seen.
        if (card < 0 || card > 51 || ((seen >> card) & 1)) {
            throw std::invalid_argument("card " + std::to_string(card) + " is not a card or is given twice");
        }
        seen |= std::uint64_t{1} << card;
        ++counts[rankOf(card)];
        suitRanks[suitOf(card)] |= static_cast<std::uint16_t>(1u << rankOf(card));
    }
    std::uint16_t all = 0;
    for (const auto ranks : suitRanks) {
        all |= ranks;
    }

    int flushSuit = -1;
    for (int s = 0; s < 4; ++s) {
        // Two suits cannot both reach five among seven cards, so at most one suit is found.
        if (std::popcount(suitRanks[s]) >= 5) {
            flushSuit = s;
        }
    }
    if (flushSuit >= 0) {
        // Only the flush suit's ranks are searched: a straight that needs a card of another suit
        // does not count here and leaves the hand a flush at best on this path.
        if (const int top = straightTop(suitRanks[flushSuit]); top >= 0) {
            return make(Category::StraightFlush, {top});
        }
    }
    // Ranks by how often they come, highest rank first within a count.
    int quads = -1, trips = -1, secondTrips = -1;
    std::vector<int> pairs;
    for (int r = kAce; r >= 0; --r) {
        if (counts[r] == 4 && quads < 0) {
            quads = r;
        } else if (counts[r] == 3) {
            if (trips < 0) {
                trips = r;
            } else if (secondTrips < 0) {
                secondTrips = r;
            }
        } else if (counts[r] == 2) {
            pairs.push_back(r);
        }
    }
    if (quads >= 0) {
        return make(Category::FourOfAKind, {quads, highest(all, 1, {quads})[0]});
    }
    if (trips >= 0 && (secondTrips >= 0 || !pairs.empty())) {
        // Two sets of three make a full house with the lower set serving as the pair. KKK 77 22
        // takes the front pair, the sevens, and gives ranks 11 and 5.
        const int pair = std::max(secondTrips, pairs.empty() ? -1 : pairs.front());
        return make(Category::FullHouse, {trips, pair});
    }
    if (flushSuit >= 0) {
        const auto top = highest(suitRanks[flushSuit], 5);
        return make(Category::Flush, {top[0], top[1], top[2], top[3], top[4]});
    }
    if (const int top = straightTop(all); top >= 0) {
        return make(Category::Straight, {top});
    }
    if (trips >= 0) {
        // A pair beside the three would have returned as a full house above, so the other cards
        // all differ in rank and two kickers exist.
        const auto kickers = highest(all, 2, {trips});
        return make(Category::ThreeOfAKind, {trips, kickers[0], kickers[1]});
    }
    if (pairs.size() >= 2) {
        // Only the two best pairs are excluded, so a third pair can supply the kicker: AA KK QQ J
        // plays the queen.
        const auto kicker = highest(all, 1, {pairs[0], pairs[1]});
        return make(Category::TwoPair, {pairs[0], pairs[1], kicker[0]});
    }
    if (pairs.size() == 1) {
        const auto kickers = highest(all, 3, {pairs[0]});
        return make(Category::OnePair, {pairs[0], kickers[0], kickers[1], kickers[2]});
    }
    const auto top = highest(all, 5);
    return make(Category::HighCard, {top[0], top[1], top[2], top[3], top[4]});
}

}  // namespace sandbox::dealer
