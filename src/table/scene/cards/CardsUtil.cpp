/*
 * Maps a card value to its suit symbol, rank text, colour and texture suffix by plain arithmetic,
 * without any state.
 */
#include "table/scene/cards/CardsUtil.h"

namespace qx::table::scene {
namespace {
constexpr int RANKS = 13;
}

std::string CardsUtil::getCardSuit(int value) {
    // Division truncates towards zero, so -12 to -1 also give quotient 0.
    switch (value / RANKS) {
        case 0:
            return "\u2663";
        case 1:
            return "\u2666";
        case 2:
            return "\u2665";
        case 3:
            return "\u2660";
        default:
            return "";
    }
}

std::string CardsUtil::getCardWeight(int value) {
    // A negative value has a negative remainder; count it from the top like the rest.
    const int m = ((value % RANKS) + RANKS) % RANKS;
    static const char* const faces[] = {"J", "Q", "K", "A"};
    // Remainder 0 gives "2", 8 gives "10" and 9 gives "J". Value 51 leaves 12, hence faces[3],
    // "A"; so does -1, after the shift.
    return m <= 8 ? std::to_string(m + 2) : faces[m - 9];
}

std::uint32_t CardsUtil::getCardColor(int value) {
    // Red covers 13 to 38, the two middle suits; 39 is black again.
    return value < RANKS || value > 3 * RANKS - 1 ? BLACK : RED;
}

std::string CardsUtil::suitTextureName(const std::string& suit) {
    if (suit == "\u2663") {
        return "clubs";
    }
    if (suit == "\u2666") {
        return "diamonds";
    }
    if (suit == "\u2665") {
        return "hearts";
    }
    return "peaks";
}

}  // namespace qx::table::scene
