#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/model/cards/CombinationLocaleTag.h"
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

    Combination() : header_(), combo_(), hand_() {}
    // The cards of an evaluation, by their indexes into the evaluated values.
    // Inline: it runs once per evaluation, on the evaluator's hot path.
    Combination(const int* values, const HandRanking& ranking, const HandCards& cards)
        : header_{ranking.type(), cards.comboCount, cards.handCount}, combo_(), hand_() {
        if (header_.handCount == 0) {
            return;  // nothing named: `values` may be empty
        }
        // A fixed five, without a loop exit that depends on the category: entries
        // of `cards` past its counts are 0, a valid index, and ours past the counts
        // are never read.
        for (int i = 0; i < HandRanking::MAX_HAND; ++i) {
            combo_[i] = values[cards.combo[i]];
            hand_[i] = values[cards.hand[i]];
        }
        if (header_.comboCount > HandRanking::MAX_HAND || header_.handCount > HandRanking::MAX_HAND)
            [[unlikely]] {
            copyRest(values, cards);  // only from repeated cards
        }
    }
    Combination(const Combination& other);
    Combination& operator=(const Combination& other);
    Combination(Combination&&) noexcept = default;
    Combination& operator=(Combination&&) noexcept = default;
    ~Combination() = default;

    bool isKnown() const { return header_.category != 0; }
    // 1..10, or 0 when unknown.
    int category() const { return header_.category; }

    // The category's text key, or the one set in its place; empty when unknown.
    std::string_view comboNameTag() const {
        return ownTag_ ? std::string_view(*ownTag_) : tagOf(header_.category);
    }
    void setComboNameTag(std::string tag);

    std::span<const int> comboCards() const { return {combo_, header_.comboCount}; }
    std::span<const int> handCards() const { return {hand_, header_.handCount}; }
    // New lists of the values, in the present order.
    std::vector<int> getComboCards() const { return {combo_, combo_ + header_.comboCount}; }
    std::vector<int> getHandCards() const { return {hand_, hand_ + header_.handCount}; }
    // At most seven cards each; more throws ArgumentError.
    void setComboCards(std::span<const int> values);
    void setHandCards(std::span<const int> values);

    // By rank: lowest first for ASCENDING_SORT, highest first for any other value.
    void sortComboCards(int sortType = ASCENDING_SORT);

    // The short texts of the combination cards joined by blanks.
    std::string toString() const;

private:
    friend struct HandRanking;        // fills a combination in place
    friend struct CombinationWriter;  // the evaluator's own access, defined beside it

    // For the evaluator's usual path, which writes every card entry but the last
    // of the hand: so no entry is written twice.
    struct Unfilled {};
    explicit Combination(Unfilled) { hand_[HAND_ROOM - 1] = 0; }  // header and cards left to the evaluator

    // The evaluator writes five cards and then up to four kickers without testing
    // how many it needs; the room past the hand is never read.
    static constexpr int HAND_ROOM = HandRanking::MAX_HAND + HandRanking::MAX_HAND - 1;
    static_assert(HAND_ROOM >= HandRanking::MAX_CARDS);

    // The category's key; none for an unknown category.
    static std::string_view tagOf(int category) {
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
        return category >= Category::ROYAL_FLUSH && category <= Category::HIGH_CARD ? TAGS[category]
                                                                                    : std::string_view{};
    }
    void copyRest(const int* values, const HandCards& cards);

public:
    // The category and both counts, which the evaluator writes in one go.
    struct Header {
        int category;
        std::uint8_t comboCount;
        std::uint8_t handCount;
    };

private:
    // Five hand cards, already written by the evaluator.
    void setNamed(int category, unsigned comboCount) {
        header_ = {category, static_cast<std::uint8_t>(comboCount), HandRanking::MAX_HAND};
    }

    Header header_;
    std::unique_ptr<std::string> ownTag_;  // set by setComboNameTag
    // One more than a hand can hold: the evaluator writes eight values at once.
    // Set by every constructor (the evaluator's own writes them all).
    int combo_[HandRanking::MAX_CARDS + 1];
    int hand_[HAND_ROOM];
};

// Inline, so that a caller's call goes straight to the evaluator.
inline Combination HandRanking::evaluateHoldem(const int* pocket, int pocketCount, const int* board,
                                               int boardCount) {
    Combination out{Combination::Unfilled{}};
    if (pocketCount == 2 && boardCount == 5) [[likely]] {
        nameHoldemSeven(pocket, board, out);
    } else {
        nameHoldem(pocket, pocketCount, board, boardCount, out);
    }
    return out;
}

inline Combination HandRanking::evaluateHoldemPacked(std::uint64_t values) {
    Combination out{Combination::Unfilled{}};
    nameHoldemSevenPacked(values, out);
    return out;
}

}  // namespace qx::table
