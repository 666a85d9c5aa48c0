#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/model/evaluator/HandRanking.h"

namespace qx::table {

// A named best hand: the category's text key, the combination cards (the cards
// that form the category) and the hand cards (combination plus kickers, at most
// five), as card values. A value object: it owns its cards, so it stays valid
// whatever the evaluator does next. A default one is unknown: no key, no cards
// (what an evaluation of hidden cards gives).
class Combination {
public:
    static constexpr int ASCENDING_SORT = 1;
    static constexpr int DESCENDING_SORT = -1;

    Combination() = default;
    // The cards of an evaluation, by their indexes into the evaluated values.
    Combination(const int* values, const HandRanking& ranking, const HandCards& cards);

    bool isKnown() const { return category_ != 0; }
    // 1..10, or 0 when unknown.
    int category() const { return category_; }

    std::string_view comboNameTag() const { return ownTag_ ? std::string_view(tagText_) : tag_; }
    void setComboNameTag(std::string tag);

    std::span<const int> comboCards() const { return {combo_, comboCount_}; }
    std::span<const int> handCards() const { return {hand_, handCount_}; }
    // New lists of the values, in the present order.
    std::vector<int> getComboCards() const { return {combo_, combo_ + comboCount_}; }
    std::vector<int> getHandCards() const { return {hand_, hand_ + handCount_}; }
    // At most seven cards each; more throws ArgumentError.
    void setComboCards(std::span<const int> values);
    void setHandCards(std::span<const int> values);

    // By rank: lowest first for ASCENDING_SORT, highest first for any other value.
    void sortComboCards(int sortType = ASCENDING_SORT);

    // The short texts of the combination cards joined by blanks.
    std::string toString() const;

private:
    int category_ = 0;
    std::string_view tag_;
    bool ownTag_ = false;
    std::string tagText_;
    int combo_[HandRanking::MAX_CARDS] = {};
    std::uint8_t comboCount_ = 0;
    int hand_[HandRanking::MAX_CARDS] = {};
    std::uint8_t handCount_ = 0;
};

}  // namespace qx::table
