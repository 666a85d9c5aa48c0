#pragma once

#include <span>
#include <vector>

#include "table/model/cards/CardModel.h"
#include "table/model/evaluator/Combination.h"
#include "table/model/evaluator/HandRanking.h"

namespace qx::table {

// One evaluation of up to seven cards: the category, the rank sets that order
// hands of one category, and the combination and hand cards. Also used directly
// by screens that name a stored hand.
// The profile's statistics page will name the category of the player's best hand with this.
class CombinationHelper {
public:
    CombinationHelper() = default;

    // Evaluates card values; more than seven throws ArgumentError. A hidden card
    // gives HIGH_CARD with no cards.
    void calculate(std::span<const int> values);
    // Evaluates card models, fills comboCardsVector and handCardsVector with the
    // chosen models, and leaves `cards` empty.
    void calculate(CardModelList& cards);

    int type() const { return ranking_.type(); }
    int flushSuit() const { return ranking_.flushSuit; }
    int flushStraightCombo() const { return static_cast<int>(ranking_.flushStraight()); }
    // Two sets for HandRanking::GROUPS; one for HIGH_CARD; none otherwise.
    std::vector<int> samesCombo() const;
    const HandRanking& ranking() const { return ranking_; }

    // The result as a value; unknown when a card was hidden.
    Combination combination() const;

    const CardModelList& comboCardsVector() const { return comboCardsVector_; }
    const CardModelList& handCardsVector() const { return handCardsVector_; }
    const CardModelList& cards() const { return cards_; }

    // Combination card models by rank, highest first.
    void sortComboCards();
    void clear();

    // Negative when a is the stronger hand, positive when b is, 0 when equal.
    static int bestCombo(const CombinationHelper& a, const CombinationHelper& b);
    static int compare(const CombinationHelper& a, const CombinationHelper& b, bool best = true);
    // b when it is strictly stronger, else a.
    static const CombinationHelper& getBestCombo(const CombinationHelper& a, const CombinationHelper& b);

private:
    int values_[HandRanking::MAX_CARDS] = {};
    int count_ = 0;
    HandRanking ranking_;
    HandCards chosen_;
    CardModelList comboCardsVector_;
    CardModelList handCardsVector_;
    CardModelList cards_;
};

}  // namespace qx::table
