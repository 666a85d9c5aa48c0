/*
 * Defines the event type that carries a name and optional data to the table's views, together with
 * the names it is sent under. A listener tells these events apart by the type string, so sender
 * and listener should both use the constants.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/events/DataEvent.h"

namespace qx::table {

// Events that the table game model and the hand-flow steps send to the table's views.
class PokerGameEvent : public DataEvent {
public:
    // The text can differ from the constant's name, as here, so a literal guessed from the name
    // would not match.
    static constexpr std::string_view BEFORE_GAME = "clear_before_game";
    static constexpr std::string_view AFTER_GAME = "clear_after_game";
    static constexpr std::string_view DESTROY_GAME = "destroy_game";
    static constexpr std::string_view REFUND_CHIPS = "refund_chips";
    static constexpr std::string_view COLLECT_BETS = "collect_bets";
    static constexpr std::string_view REFUND_CARDS_TO_DECK = "refund_cards_to_deck";
    static constexpr std::string_view REFUND_POT_TO_CROUPIER = "refund_pot_to_croupier";
    static constexpr std::string_view PUT_BOARD_CARDS = "put_board_cards";
    static constexpr std::string_view NEW_COMBINATION = "new_combination";
    static constexpr std::string_view ADD_POTS = "add_pots";
    static constexpr std::string_view ADD_ALL_POTS = "add_all_pots";
    static constexpr std::string_view UPDATE_POT = "update_pot";
    static constexpr std::string_view REWARD = "reward";

    explicit PokerGameEvent(std::string type, EventData data = {}, bool bubbles = false,
                            bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    // Names its own class so that the copy keeps it; a class derived from this one would need its
    // own override.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<PokerGameEvent>(); }
};

}  // namespace qx::table
