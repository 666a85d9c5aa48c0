#include "table/model/evaluator/Combination.h"

#include <algorithm>

#include "core/errors/ArgumentError.h"
#include "table/model/cards/CardModel.h"

namespace qx::table {
namespace {

std::uint8_t copyCards(std::span<const int> values, int* out) {
    if (values.size() > HandRanking::MAX_CARDS) {
        throw ArgumentError("Too many combination cards: " + std::to_string(values.size()));
    }
    std::copy(values.begin(), values.end(), out);
    return static_cast<std::uint8_t>(values.size());
}

}  // namespace

void Combination::copyRest(const int* values, const HandCards& cards) {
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
