#pragma once

#include <string_view>

namespace qx::table {

// The text keys of the hand categories; the wording lies in the locale files.
struct CombinationLocaleTag {
    static constexpr std::string_view ROYAL_FLUSH = "common.cardCombinations.royalFlush";
    static constexpr std::string_view STRAIGHT_FLUSH = "common.cardCombinations.straightFlush";
    static constexpr std::string_view QUADS = "common.cardCombinations.quads";
    static constexpr std::string_view FULL_HOUSE = "common.cardCombinations.fullHouse";
    static constexpr std::string_view FLUSH = "common.cardCombinations.flush";
    static constexpr std::string_view STRAIGHT = "common.cardCombinations.straight";
    static constexpr std::string_view SET = "common.cardCombinations.set";
    static constexpr std::string_view TWO_PAIRS = "common.cardCombinations.twoPairs";
    static constexpr std::string_view ONE_PAIR = "common.cardCombinations.onePair";
    static constexpr std::string_view HIGH_CARD = "common.cardCombinations.highCard";

    // The key of a category 1..10; any other value throws
    // Error "Invalid type combination'<value>'".
    static std::string_view getComboTag(int category);
};

}  // namespace qx::table
