/*
 * Fixes the numbers by which cards, ranks, suits and hand categories are known across the table
 * code. A card value packs suit and rank as suit * 13 + rank, so 51 is 3 * 13 + 12, the ace of
 * spades.
 */
#pragma once

namespace qx::table {

struct Suit {
    static constexpr int CLUBS = 0;
    static constexpr int DIAMONDS = 1;
    static constexpr int HEARTS = 2;
    static constexpr int SPADES = 3;

    // The bounds are the first and last constants, so the numbers between them must stay without
    // gaps.
    static constexpr bool isValid(int value) { return value >= CLUBS && value <= SPADES; }
};

// Ranks start at 0 for the two, so a card's rank is its value modulo 13.
struct Rank {
    static constexpr int TWO = 0;
    static constexpr int THREE = 1;
    static constexpr int FOUR = 2;
    static constexpr int FIVE = 3;
    static constexpr int SIX = 4;
    static constexpr int SEVEN = 5;
    static constexpr int EIGHT = 6;
    static constexpr int NINE = 7;
    static constexpr int TEN = 8;
    static constexpr int JACK = 9;
    static constexpr int QUEEN = 10;
    static constexpr int KING = 11;
    static constexpr int ACE = 12;

    static constexpr bool isValid(int value) { return value >= TWO && value <= ACE; }
};

// Hand categories; lower is stronger.
struct Category {
    // Tag tables are indexed by these numbers, so renumbering means reordering them too;
    // Combination uses 0 for unknown.
    static constexpr int ROYAL_FLUSH = 1;
    static constexpr int STRAIGHT_FLUSH = 2;
    static constexpr int FOUR_OF_A_KIND = 3;
    static constexpr int FULL_HOUSE = 4;
    static constexpr int FLUSH = 5;
    static constexpr int STRAIGHT = 6;
    static constexpr int THREE_OF_A_KIND = 7;
    static constexpr int TWO_PAIR = 8;
    static constexpr int ONE_PAIR = 9;
    static constexpr int HIGH_CARD = 10;

    static constexpr bool isValid(int value) { return value >= ROYAL_FLUSH && value <= HIGH_CARD; }
};

// A known card value: 0..51 (-1 is a hidden card).
constexpr bool isKnownCard(int value) {
    return value >= 0 && value <= 51;
}

}  // namespace qx::table
