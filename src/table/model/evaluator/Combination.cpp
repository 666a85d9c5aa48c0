/*
 * Holds the parts of a combination that run outside the evaluator's hot path: copying, replacing
 * cards or key, sorting and printing. The counts in the header say how much of each card array is
 * meaningful, so every change of cards sets its count too.
 */
#include "table/model/evaluator/Combination.h"

#include <algorithm>

#include "core/errors/ArgumentError.h"
#include "table/model/cards/CardModel.h"

namespace qx::table {
namespace {

std::uint8_t copyCards(std::span<const int> values, int* out) {
    // Thrown before anything is written, so the old cards and count survive a refused list.
    if (values.size() > HandRanking::MAX_CARDS) {
        throw ArgumentError("Too many combination cards: " + std::to_string(values.size()));
    }
    std::copy(values.begin(), values.end(), out);
    return static_cast<std::uint8_t>(values.size());
}

}  // namespace

// The tag is cloned because each combination owns its own.
Combination::Combination(const Combination& other)
    : header_(other.header_),
      ownTag_(other.ownTag_ ? std::make_unique<std::string>(*other.ownTag_) : nullptr) {
    std::copy(std::begin(other.combo_), std::end(other.combo_), combo_);
    std::copy(std::begin(other.hand_), std::end(other.hand_), hand_);
}

Combination& Combination::operator=(const Combination& other) {
    // The temporary is moved in, so this does not call itself, and a failed allocation leaves the
    // target as it was.
    if (this != &other) {
        *this = Combination(other);
    }
    return *this;
}

void Combination::copyRest(const int* values, const HandCards& cards) {
    // The constructor has already copied entries 0 to 4; a count of 6 adds only entry 5.
    for (int i = HandRanking::MAX_HAND; i < header_.comboCount; ++i) {
        combo_[i] = values[cards.combo[i]];
    }
    for (int i = HandRanking::MAX_HAND; i < header_.handCount; ++i) {
        hand_[i] = values[cards.hand[i]];
    }
}

void Combination::setComboNameTag(std::string tag) {
    ownTag_ = std::make_unique<std::string>(std::move(tag));
}

void Combination::setComboCards(std::span<const int> values) {
    header_.comboCount = copyCards(values, combo_);
}

void Combination::setHandCards(std::span<const int> values) {
    header_.handCount = copyCards(values, hand_);
}

void Combination::sortComboCards(int sortType) {
    // Suits are ignored: 12 (ace of clubs) has rank 12 and 13 (two of diamonds) rank 0, so
    // ascending order puts 13 first. Equal ranks keep their order, and the hand cards are not
    // touched.
    auto rank = [](int value) { return value % CardModel::QUALITY_RATIO; };
    if (sortType == ASCENDING_SORT) {
        std::stable_sort(combo_, combo_ + header_.comboCount,
                         [&](int a, int b) { return rank(a) < rank(b); });
    } else {
        std::stable_sort(combo_, combo_ + header_.comboCount,
                         [&](int a, int b) { return rank(a) > rank(b); });
    }
}

std::string Combination::toString() const {
    std::string text;
    for (int i = 0; i < header_.comboCount; ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += CardModel::shortText(combo_[i]);
    }
    return text;
}

}  // namespace qx::table
