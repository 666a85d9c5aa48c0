#pragma once

#include <span>

#include "table/model/cards/CardModel.h"
#include "table/model/evaluator/Combination.h"

namespace qx::table {

// The evaluator of one poker variant. Display only: the server decides who wins.
// Hidden cards are never evaluated as if known: when any card is hidden (or there
// are not enough pocket cards) the result is an unknown Combination (no key, no
// cards), never a made-up "high card".
class ICombinationHelper {
public:
    virtual ~ICombinationHelper() = default;

    virtual Combination getCombination(std::span<const int> pocketCards, std::span<const int> boardCards) = 0;
    // The same of card models (a null one counts as hidden): their values, read once.
    virtual Combination getCombination(const CardModelList& pocketCards, const CardModelList& boardCards);
    virtual void clear() = 0;
};

// Pocket cards followed by the board, best of all of them.
class HoldemCombinationHelper final : public ICombinationHelper {
public:
    using ICombinationHelper::getCombination;
    // More than seven cards in all throws ArgumentError. Inline: a table's every
    // seat evaluates through it.
    Combination getCombination(std::span<const int> pocketCards, std::span<const int> boardCards) override {
        const std::size_t count = pocketCards.size() + boardCards.size();
        if (count > HandRanking::MAX_CARDS) [[unlikely]] {
            refuseCards(count);
        }
        if (pocketCards.empty()) {
            return {};
        }
        return HandRanking::evaluateHoldem(pocketCards.data(), static_cast<int>(pocketCards.size()),
                                           boardCards.data(), static_cast<int>(boardCards.size()));
    }
    // Two and five known cards, the table's usual call, go as values held in a
    // register: read back from memory at once, they would wait for their stores.
    Combination getCombination(const CardModelList& pocketCards, const CardModelList& boardCards) override;
    void clear() override {}

private:
    [[noreturn]] static void refuseCards(std::size_t count);
};

// Exactly two pocket cards and three board cards; before the flop (a board of
// fewer than three cards) the best pair of pocket cards. Of equally strong sets
// the first enumerated (pocket i < j outer, board k < l < m inner) is named.
class OmahaCombinationHelper final : public ICombinationHelper {
public:
    static constexpr int MAX_POCKET = 6;
    static constexpr int MAX_BOARD = 5;

    using ICombinationHelper::getCombination;
    // More than six pocket or five board cards throws ArgumentError.
    Combination getCombination(std::span<const int> pocketCards, std::span<const int> boardCards) override;
    // The values read once and tested as they are read; a known board of three or
    // more goes straight to the search.
    Combination getCombination(const CardModelList& pocketCards, const CardModelList& boardCards) override;
    void clear() override {}
};

}  // namespace qx::table
