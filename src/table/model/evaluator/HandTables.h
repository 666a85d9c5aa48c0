#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qx::table {

// The rules of ranking for one hand described by its counts: cards per rank
// (0 two .. 12 ace, any count) and the rank set of the flush suit (bit r + 1,
// bit 0 for its ace played low; 0 when no suit holds five cards). Gives the packed
// strength of HandRanking. The tables below are filled from it, and hands the
// tables do not cover (fewer than five cards, repeated cards) are ranked by it.
std::uint32_t rankByRules(const int counts[13], std::uint32_t flushRanks, int cardCount);

// Lookup tables of the evaluator, built from the rules on first use and never
// changed after.
//
// Every strength the rules can give (packed as HandRanking::pack) has a class: its
// place among all of them, so a higher class is a stronger hand and equal classes
// equally strong ones. The tables hold 16-bit classes, which keeps what an
// evaluation reads small enough to stay in the processor's second-level cache.
//
// Without a flush, a hand's class follows from its rank counts alone. Each card
// adds its rank's weight to one of two keys, one for the ranks two to seven and one
// for eight to ace. The weights (for each rank in turn the smallest that keeps the
// keys apart; the build checks it) give every count pattern of a half (at most
// four cards of a rank, at most seven in all) a key of its own, so the low key
// names the first entry of a block of `byCounts` and the high key the place in
// that block.
// With five or more cards of one suit nothing else can be stronger than what that
// suit makes (four of a kind or a full house would need eight cards), so a flush
// is ranked by the suit's rank mask alone.
struct HandTables {
    static constexpr int LOW_RANKS = 6;
    static constexpr std::array<std::uint32_t, 13> KEY_WEIGHT = {1, 5, 24, 112, 521, 2247,  //
                                                                 1, 5, 24, 112, 521, 2247, 9244};
    // The largest key of each half: four of its top rank and three of the next.
    static constexpr int LOW_KEYS = 4 * 2247 + 3 * 521 + 1;
    static constexpr int HIGH_KEYS = 4 * 9244 + 3 * 2247 + 1;
    static constexpr int RANK_PAIRS = 91;     // multisets of two of 13 ranks
    static constexpr int RANK_TRIPLES = 455;  // multisets of three

    // Set in a `byCounts` entry when a rank the hand names holds more cards than
    // the hand takes of it (a straight over a pair, the pair part of two sets, a
    // kicker with a second card), so that input order decides which are named.
    static constexpr std::uint16_t NAME_BY_ORDER = 1u << 15;
    static constexpr std::uint16_t CLASS_MASK = NAME_BY_ORDER - 1;

    // Hold'em and the named hand of Omaha.
    std::vector<std::uint16_t> byCounts;               // class | NAME_BY_ORDER by count pattern, no flush
    std::array<std::uint32_t, LOW_KEYS> lowBase{};     // first entry of the low pattern's block
    std::array<std::uint16_t, HIGH_KEYS> highIndex{};  // place of the high pattern in a block
    // A set of plain ranks, rank r as bit r (an ace played low is the ace).
    static constexpr std::uint32_t PLAIN_RANKS = 0x1FFF;
    std::array<std::uint16_t, PLAIN_RANKS + 1> flush{};  // class by a suit's plain ranks
    // By the same: the five plain ranks a flush or straight flush names
    // (PLAIN_RANKS) and its category above them; 0 for fewer than five ranks.
    static constexpr int FLUSH_NAMED_CATEGORY_SHIFT = 13;
    std::array<std::uint16_t, PLAIN_RANKS + 1> flushNamed{};

    // By class: the packed strength, and what names the cards: the plain ranks all
    // of whose cards (of the flush suit, for a flush) form the combination
    // (PLAIN_RANKS), the category (NAMING_CATEGORY_MASK above them), and up to four
    // kicker ranks, highest first, one per byte (unused bytes 0), from KICKERS_SHIFT.
    static constexpr int NAMING_CATEGORY_SHIFT = 13;
    static constexpr std::uint32_t NAMING_CATEGORY_MASK = 0xF;
    static constexpr int KICKERS_SHIFT = 32;
    std::vector<std::uint32_t> strengthOf;
    std::vector<std::uint64_t> naming;

    // The class of a packed strength the rules give.
    std::uint32_t classOf(std::uint32_t strength) const;

    // The Omaha search: the class of two pocket and three board cards by the pair's
    // and the triple's rank multisets (`flush` gives it when all five share a
    // suit). A triple's row holds the classes of all pairs with it, so the six
    // pairs of a hand read one short stretch per board triple.
    std::vector<std::uint16_t> omahaByRanks;              // tripleRow + pairIndex
    std::array<std::uint16_t, 13 * 13> pairIndex{};       // pair multiset, ranks in either order
    std::array<std::uint16_t, 13 * 13 * 13> tripleRow{};  // triple multiset * RANK_PAIRS, any order

    // The Omaha search of four pocket cards without a flush, one read per board
    // triple: by the rank multiset of the four (their ranks sorted, as the place of
    // that multiset among all, pocketIndex) and the triple's, the best of the six
    // pairs with that triple. Five ranks name their class alone, so two different
    // rank pairs never tie with one triple, and the pair is named by its place
    // among the sorted cards (PAIR_MASK; of equal ranks the first
    // sorted card is taken first). Above it, the set's class as its place among
    // the classes sets can have (classOfSet gives the class), which keeps an entry
    // to 16 bits. About 1.6 MB, built on the first four-card search of a full
    // board (~8 ms), so that hold'em and earlier streets never build it.
    struct OmahaFour {
        static constexpr int POCKETS = 1820;  // multisets of four of 13 ranks
        static constexpr std::uint16_t PAIR_MASK = 7;
        static constexpr int SET_SHIFT = 3;
        std::vector<std::uint16_t> best;                        // pocketIndex * RANK_TRIPLES + tripleIndex
        std::vector<std::uint16_t> classOfSet;                  // by the place above
        std::array<std::uint16_t, 13 * 13 * 13> tripleIndex{};  // triple multiset, any order
    };
    static const OmahaFour& omahaFour() {
        static const OmahaFour& tables = sharedOmahaFour();
        return tables;
    }
    // A new set (what omahaFour() makes once), from built tables.
    static std::unique_ptr<OmahaFour> buildOmahaFour(const HandTables& tables);
    // The place of four sorted ranks' multiset (0 <= r0 <= r1 <= r2 <= r3 < 13).
    static constexpr int pocketIndex(int r0, int r1, int r2, int r3) {
        // The combination index of the distinct r0 < r1 + 1 < r2 + 2 < r3 + 3.
        return r0 + (r1 + 1) * r1 / 2 + (r2 + 2) * (r2 + 1) * r2 / 6 +
               (r3 + 3) * (r3 + 2) * (r3 + 1) * r3 / 24;
    }

    // Seven known cards without a flush, in one step: each card adds a weight to
    // one of three keys by its rank (two to five, six to nine, ten to ace), and a
    // card of the lowest four ranks adds SEVEN_LOW_KEYS to the middle key too, so
    // the middle key also tells how many low cards there are. The three reads sum
    // to a place of its own for each of the count patterns of seven cards, with
    // none left over (SEVEN_PATTERNS); the tables are small enough for the
    // first-level cache.
    static constexpr std::array<std::uint32_t, 5> SEVEN_WEIGHT = {1, 5, 24, 112, 521};
    static constexpr int SEVEN_LOW_KEYS = 4 * 112 + 3 * 24 + 1;    // four ranks
    static constexpr int SEVEN_MID_KEYS = 8 * SEVEN_LOW_KEYS;      // and 0..7 low cards
    static constexpr int SEVEN_HIGH_KEYS = 4 * 521 + 3 * 112 + 1;  // five ranks
    static constexpr int SEVEN_PATTERNS = 49205;
    std::array<std::uint16_t, SEVEN_LOW_KEYS> sevenLow{};
    std::array<std::uint16_t, SEVEN_MID_KEYS> sevenMid{};
    std::array<std::uint16_t, SEVEN_HIGH_KEYS> sevenHigh{};
    std::array<std::uint16_t, SEVEN_PATTERNS> sevenClass{};  // by place
    // By place, what names the cards: five rank slots, one nibble each (bits
    // 0..19): the ranks of the combination's groups (the five ranks of a
    // straight), then the kickers, highest first; SEVEN_BY_ORDER when input order
    // chooses two of three cards (the pair part of two sets); the category in bits
    // 28..31.
    static constexpr std::uint32_t SEVEN_BY_ORDER = 1u << 24;
    static constexpr int SEVEN_CATEGORY_SHIFT = 28;
    std::array<std::uint32_t, SEVEN_PATTERNS> sevenNaming{};

    // The tables every evaluation reads, built on the first call.
    static const HandTables& get() {
        static const HandTables& tables = shared();
        return tables;
    }
    // A new set of tables (what get() makes once).
    static std::unique_ptr<HandTables> build();
    // Memory held, in bytes.
    std::size_t bytes() const;

private:
    static const HandTables& shared();
    static const OmahaFour& sharedOmahaFour();
};

}  // namespace qx::table
