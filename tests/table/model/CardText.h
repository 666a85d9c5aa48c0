/*
 * Turns readable card text into the integer card values that table tests pass around.
 */
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qx::table::test {

// "As Kd Tc 2h" -> card values; "??" is a hidden card.
inline int card(std::string_view text) {
    if (text == "??") {
        return -1;
    }
    static constexpr std::string_view RANKS = "23456789TJQKA";
    static constexpr std::string_view SUITS = "cdhs";
    // A text shorter than two characters throws std::out_of_range from at(), before the size check
    // below.
    const auto r = RANKS.find(text.at(0));
    const auto s = SUITS.find(text.at(1));
    if (text.size() != 2 || r == std::string_view::npos || s == std::string_view::npos) {
        throw std::invalid_argument("bad card text: " + std::string(text));
    }
    // Suits are blocks of 13: "Kd" is 1 * 13 + 11 = 24.
    return static_cast<int>(s * 13 + r);
}

inline std::vector<int> cards(std::string_view text) {
    std::vector<int> out;
    std::istringstream in{std::string(text)};
    std::string word;
    // Any whitespace separates cards, and blank text gives an empty list.
    while (in >> word) {
        out.push_back(card(word));
    }
    return out;
}

}  // namespace qx::table::test
