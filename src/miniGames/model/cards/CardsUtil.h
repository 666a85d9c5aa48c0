#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "theme/ThemeConstants.h"

namespace qx::miniGames {

// Card values of the mini-games: suit x 13 + rank; suits 0 clubs, 1 diamonds, 2 hearts,
// 3 spades; ranks 0 the two to 12 the ace; black for clubs and spades.
struct CardsUtil {
    static constexpr std::int32_t EMPTY = -1;
    static constexpr std::int32_t QUALITY_RATIO = 13;
    static constexpr std::uint32_t COLOR_BLACK = 0;
    static constexpr std::uint32_t COLOR_RED = theme::MINI_GAMES_RED_SUIT_COLOR;

    static std::int32_t getSuitByValue(std::int32_t value) { return value / QUALITY_RATIO; }
    static std::int32_t getRankByValue(std::int32_t value) { return value % QUALITY_RATIO; }
    static std::string getCardRank(std::int32_t value);
    static std::uint32_t getCardColor(std::int32_t value);
    // Throws std::invalid_argument "Card suit or rank is invalid: <suit>, <rank>".
    static std::int32_t getCardBySuitAndRank(std::int32_t suit, std::int32_t rank);
    // Throws std::invalid_argument "Card suit is invalid: <suit>".
    static std::int32_t getRandomCardBySuit(std::int32_t suit, const std::function<int(int, int)>& randomInt);
    static const char* suitWord(std::int32_t suit);
    // The card itself when the round has not shown it, else a random unseen card of its suit
    // (the colour the server settled on stays). A round holds at most four cards, so one is left.
    static std::int32_t unseenCard(std::int32_t card, const class CardsStoredGameData& round,
                                   const std::function<int(int, int)>& randomInt);
};

// The round of four cards: what survives a closing of the page.
class CardsStoredGameData {
public:
    std::int32_t suite = 0;
    std::int32_t getCardByIndex(std::size_t index) const {
        return index < cards_.size() ? cards_[index] : -1;
    }
    bool cardExists(std::int32_t value) const;
    std::size_t cardsLength() const { return cards_.size(); }
    void clearCards() { cards_.clear(); }
    void addCard(std::int32_t value) { cards_.push_back(value); }
    bool allCardsOpened() const { return cards_.size() == 4; }

private:
    std::vector<std::int32_t> cards_;
};

}  // namespace qx::miniGames
