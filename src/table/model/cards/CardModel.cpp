/*
 * Turns a card value into display text: remainder gives the rank, quotient the suit.
 */
#include "table/model/cards/CardModel.h"

namespace qx::table {

std::string CardModel::shortText(int value) {
    if (value < 0 || value > 51) {
        return std::to_string(value);
    }
    static constexpr const char* RANKS[] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A"};
    static constexpr const char* SUITS[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    // 21 is 1 * 13 + 8, hence "T♦".
    return std::string(RANKS[value % QUALITY_RATIO]) + SUITS[value / QUALITY_RATIO];
}

}  // namespace qx::table
