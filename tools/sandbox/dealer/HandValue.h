#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sandbox::dealer {

// Cards as the game server sends them: suit * 13 + rank, rank 0 the two and 12 the ace.
constexpr int rankOf(int card) {
    return card % 13;
}
constexpr int suitOf(int card) {
    return card / 13;
}
// "Ah", "Td", "2c": for log lines.
std::string cardText(int card);

// Best to worst; the names are for log lines.
enum class Category : std::uint8_t {
    HighCard,
    OnePair,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
};
const char* categoryName(Category category);

// The value of the best five of five to seven cards: a greater value is a better hand,
// equal values split. The category stands in the top bits, then the five deciding ranks
// (4 bits each), most important first.
struct HandValue {
    std::uint32_t value = 0;

    Category category() const { return static_cast<Category>(value >> 20); }
    friend auto operator<=>(const HandValue&, const HandValue&) = default;
};

// Throws std::invalid_argument for fewer than five or more than seven cards, for a card
// outside 0..51 and for a card given twice.
HandValue evaluate(std::span<const int> cards);

}  // namespace sandbox::dealer
