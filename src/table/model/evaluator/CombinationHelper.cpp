/*
 * Evaluates a hand and keeps the result for later questions. The ranking gives category and
 * strength, while the chosen indexes point into the stored values. The model overload evaluates
 * through the value overload, then uses the same indexes to pick the caller's models.
 */
#include "table/model/evaluator/CombinationHelper.h"

#include <algorithm>
#include <string>

#include "core/errors/ArgumentError.h"

namespace qx::table {

void CombinationHelper::calculate(std::span<const int> values) {
    if (values.size() > HandRanking::MAX_CARDS) {
        throw ArgumentError("Too many cards to evaluate: " + std::to_string(values.size()));
    }
    // Models from an earlier evaluation would not match the new indexes; after a call with plain
    // values both lists stay empty.
    comboCardsVector_.clear();
    handCardsVector_.clear();
    count_ = static_cast<int>(values.size());
    // Kept as a copy because combination() reads the values after the caller's span may be gone.
    std::copy(values.begin(), values.end(), values_);
    HandRanking::evaluate(values_, count_, ranking_, chosen_);
}

void CombinationHelper::calculate(CardModelList& cards) {
    if (cards.size() > HandRanking::MAX_CARDS) {
        cards.clear();
        throw ArgumentError("Too many cards to evaluate: " + std::to_string(cards.size()));
    }
    int values[HandRanking::MAX_CARDS];
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // A null model counts as hidden, which leaves nothing chosen, so no null pointer reaches
        // the lists below.
        values[i] = cards[i] ? cards[i]->value() : CardModel::EMPTY;
    }
    // Must come before the lists are filled, because it empties them.
    calculate(std::span<const int>(values, cards.size()));
    for (int i = 0; i < chosen_.comboCount; ++i) {
        comboCardsVector_.push_back(cards[chosen_.combo[i]]);
    }
    for (int i = 0; i < chosen_.handCount; ++i) {
        handCardsVector_.push_back(cards[chosen_.hand[i]]);
    }
    cards.clear();
}

std::vector<int> CombinationHelper::samesCombo() const {
    std::vector<int> sets;
    const int count = ranking_.samesCount();
    if (count > 0) {
        sets.push_back(static_cast<int>(ranking_.first()));
    }
    if (count > 1) {
        sets.push_back(static_cast<int>(ranking_.second()));
    }
    return sets;
}

Combination CombinationHelper::combination() const {
    // Zero cards still come back as ranked, so the count needs its own test.
    if (!ranking_.ranked || count_ == 0) {
        return {};
    }
    return Combination(values_, ranking_, chosen_);
}

void CombinationHelper::sortComboCards() {
    // Only the model list is reordered; combination() keeps the evaluator's order.
    std::stable_sort(
        comboCardsVector_.begin(), comboCardsVector_.end(),
        [](const CardModelPtr& a, const CardModelPtr& b) { return a->quality() > b->quality(); });
}

void CombinationHelper::clear() {
    ranking_.ranked = false;
    chosen_ = HandCards();
    comboCardsVector_.clear();
    handCardsVector_.clear();
    count_ = 0;
}

int CombinationHelper::bestCombo(const CombinationHelper& a, const CombinationHelper& b) {
    const auto sa = a.ranking_.strength;
    const auto sb = b.ranking_.strength;
    // A larger strength is the better hand, yet it gives -1, so an ascending sort puts the
    // strongest first. With best false the sign flips.
    return sa > sb ? -1 : (sa < sb ? 1 : 0);
}

int CombinationHelper::compare(const CombinationHelper& a, const CombinationHelper& b, bool best) {
    const int result = bestCombo(a, b);
    return best ? result : -result;
}

const CombinationHelper& CombinationHelper::getBestCombo(const CombinationHelper& a,
                                                         const CombinationHelper& b) {
    // A tie returns a. The result refers to an argument, so that helper must outlive it.
    return compare(a, b) > 0 ? b : a;
}

}  // namespace qx::table
