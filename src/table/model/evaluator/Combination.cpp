#include "table/model/evaluator/Combination.h"

#include <algorithm>

#include "core/errors/ArgumentError.h"
#include "table/model/cards/CardModel.h"
#include "table/model/cards/CombinationLocaleTag.h"

namespace qx::table {
namespace {

std::uint8_t copyCards(std::span<const int> values, int* out) {
    if (values.size() > HandRanking::MAX_CARDS) {
        throw ArgumentError("Too many combination cards: " + std::to_string(values.size()));
    }
    std::copy(values.begin(), values.end(), out);
    return static_cast<std::uint8_t>(values.size());
}

// The category's key without the range check of the lookup: the evaluator only
// makes categories 1..10.
std::string_view tagOf(int category) {
    static constexpr std::string_view TAGS[] = {
        {},
        CombinationLocaleTag::ROYAL_FLUSH,
        CombinationLocaleTag::STRAIGHT_FLUSH,
        CombinationLocaleTag::QUADS,
        CombinationLocaleTag::FULL_HOUSE,
        CombinationLocaleTag::FLUSH,
        CombinationLocaleTag::STRAIGHT,
        CombinationLocaleTag::SET,
        CombinationLocaleTag::TWO_PAIRS,
        CombinationLocaleTag::ONE_PAIR,
        CombinationLocaleTag::HIGH_CARD,
    };
    return category >= 1 && category <= 10 ? TAGS[category] : CombinationLocaleTag::getComboTag(category);
}

}  // namespace

Combination::Combination(const int* values, const HandRanking& ranking, const HandCards& cards)
    : category_(ranking.type()),
      tag_(tagOf(ranking.type())),
      comboCount_(cards.comboCount),
      handCount_(cards.handCount) {
    if (handCount_ == 0) {
        return;  // nothing named: `values` may be empty
    }
    // A fixed five, without a loop exit that depends on the category: entries of
    // `cards` past its counts are 0, a valid index, and ours past the counts are
    // never read.
    for (int i = 0; i < HandRanking::MAX_HAND; ++i) {
        combo_[i] = values[cards.combo[i]];
        hand_[i] = values[cards.hand[i]];
    }
    // More only from repeated cards.
    for (int i = HandRanking::MAX_HAND; i < comboCount_; ++i) {
        combo_[i] = values[cards.combo[i]];
    }
    for (int i = HandRanking::MAX_HAND; i < handCount_; ++i) {
        hand_[i] = values[cards.hand[i]];
    }
}

void Combination::setComboNameTag(std::string tag) {
    tagText_ = std::move(tag);
    ownTag_ = true;
}

void Combination::setComboCards(std::span<const int> values) {
    comboCount_ = copyCards(values, combo_);
}

void Combination::setHandCards(std::span<const int> values) {
    handCount_ = copyCards(values, hand_);
}

void Combination::sortComboCards(int sortType) {
    auto rank = [](int value) { return value % CardModel::QUALITY_RATIO; };
    if (sortType == ASCENDING_SORT) {
        std::stable_sort(combo_, combo_ + comboCount_, [&](int a, int b) { return rank(a) < rank(b); });
    } else {
        std::stable_sort(combo_, combo_ + comboCount_, [&](int a, int b) { return rank(a) > rank(b); });
    }
}

std::string Combination::toString() const {
    std::string text;
    for (int i = 0; i < comboCount_; ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += CardModel::shortText(combo_[i]);
    }
    return text;
}

}  // namespace qx::table
