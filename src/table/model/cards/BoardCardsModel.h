#pragma once

#include <string_view>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace qx::table {

// The community cards of the current hand, in the order the server lists them.
class BoardCardsModel : public events::EventDispatcher {
public:
    // Appends the values of a comma-separated text beyond those already held; a
    // blank text, or one with no more values than the board, changes nothing.
    // An entry that is not a card value (0..51) ends the update there: what
    // follows it is not taken either, so the board never holds a made-up card.
    void updateCards(std::string_view text);
    bool updateCardsRequired(std::string_view text) const;

    // ArgumentError "Invalid card index: <index>" outside the list.
    int getCard(int index) const;
    const std::vector<int>& cards() const { return cards_; }
    int cardsCount() const { return static_cast<int>(cards_.size()); }

    void clear() { cards_.clear(); }
    void destroy() { cards_.clear(); }

    // The entries of a comma-separated card text (blank text: none).
    static std::vector<std::string_view> splitCards(std::string_view text);

private:
    std::vector<int> cards_;
};

}  // namespace qx::table
