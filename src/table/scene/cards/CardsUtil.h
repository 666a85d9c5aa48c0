#pragma once

#include <cstdint>
#include <string>

namespace qx::table::scene {

// What the card pictures draw for a card value (suit * 13 + rank).
struct CardsUtil {
    static constexpr std::uint32_t RED = 0xD40000;
    static constexpr std::uint32_t BLACK = 0;

    // "♣", "♦", "♥", "♠" by value / 13; "" for any other quotient.
    static std::string getCardSuit(int value);
    // "2" … "10", "J", "Q", "K", "A" by value mod 13.
    static std::string getCardWeight(int value);
    // Black for clubs and spades, red otherwise.
    static std::uint32_t getCardColor(int value);
    // The texture suffix of a suit symbol: "clubs", "diamonds", "hearts", else "peaks".
    static std::string suitTextureName(const std::string& suit);
};

}  // namespace qx::table::scene
