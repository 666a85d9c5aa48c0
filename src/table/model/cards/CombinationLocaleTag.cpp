/*
 * Looks up a hand category's text key by position. The list must keep the category order: category
 * 4 reads entry 3, the full house key.
 */
#include "table/model/cards/CombinationLocaleTag.h"

#include <string>

#include "core/errors/Error.h"

namespace qx::table {

std::string_view CombinationLocaleTag::getComboTag(int category) {
    static constexpr std::string_view TAGS[] = {
        ROYAL_FLUSH, STRAIGHT_FLUSH, QUADS, FULL_HOUSE, FLUSH, STRAIGHT, SET, TWO_PAIRS, ONE_PAIR, HIGH_CARD};
    if (category < 1 || category > 10) {
        throw Error("Invalid type combination'" + std::to_string(category) + "'");
    }
    return TAGS[category - 1];
}

}  // namespace qx::table
