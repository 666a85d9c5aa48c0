/*
 * Reads rank, suit and colour out of a single card number, draws cards within a suit, and replaces
 * a card that the current round has already shown.
 */
#include "miniGames/model/cards/CardsUtil.h"

#include <algorithm>
#include <stdexcept>

namespace qx::miniGames {

std::string CardsUtil::getCardRank(std::int32_t value) {
    static const char* const faces[] = {"J", "Q", "K", "A"};
    const std::int32_t rank = getRankByValue(value);
    // Ranks 0 to 8 are the numbers 2 to 10, and the faces start at 9. Card 35 has rank 35 % 13 =
    // 9, so it reads "J".
    return rank <= 8 ? std::to_string(rank + 2) : faces[rank - 9];
}

std::uint32_t CardsUtil::getCardColor(std::int32_t value) {
    // Black is 0 to 12 and 39 to 51; the two red suits lie together between them, 13 to 38.
    return value < QUALITY_RATIO || value > 3 * QUALITY_RATIO - 1 ? COLOR_BLACK : COLOR_RED;
}

std::int32_t CardsUtil::getCardBySuitAndRank(std::int32_t suit, std::int32_t rank) {
    if (suit < 0 || suit > 3 || rank < 0 || rank > 12) {
        throw std::invalid_argument("Card suit or rank is invalid: " + std::to_string(suit) + ", " +
                                    std::to_string(rank));
    }
    return suit * QUALITY_RATIO + rank;
}

std::int32_t CardsUtil::getRandomCardBySuit(std::int32_t suit,
                                            const std::function<int(int, int)>& randomInt) {
    if (suit < 0 || suit > 3) {
        throw std::invalid_argument("Card suit is invalid: " + std::to_string(suit));
    }
    // Passes the suit's first and last card, 26 and 38 for hearts, so randomInt must include its
    // upper bound for the ace to be drawn.
    return randomInt(suit * QUALITY_RATIO, suit * QUALITY_RATIO + QUALITY_RATIO - 1);
}

const char* CardsUtil::suitWord(std::int32_t suit) {
    static const char* const words[] = {"clubs", "diamonds", "hearts", "peaks"};
    return suit >= 0 && suit <= 3 ? words[suit] : "clubs";
}

std::int32_t CardsUtil::unseenCard(std::int32_t card, const CardsStoredGameData& round,
                                   const std::function<int(int, int)>& randomInt) {
    // A new draw may hit a seen card again, so the loop ends only if the suit still has an unseen
    // one.
    while (round.cardExists(card)) {
        card = getRandomCardBySuit(getSuitByValue(card), randomInt);
    }
    return card;
}

bool CardsStoredGameData::cardExists(std::int32_t value) const {
    return std::find(cards_.begin(), cards_.end(), value) != cards_.end();
}

}  // namespace qx::miniGames
