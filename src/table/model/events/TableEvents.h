/*
 * Defines the events that carry table, hand, seat and tourney changes between the models and their
 * listeners. Each class pairs a set of type strings with a clone that rebuilds the same class, so
 * an event can be sent on without losing its kind. Some carry their details in a general data
 * value, while the seat events hold a seat index and user id as typed fields. The type strings are
 * not unique across classes, so a listener must know which class of event it is receiving.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/events/DataEvent.h"
#include "platform/events/Event.h"

namespace qx::table {

// Application events of the table session on the application-wide dispatcher.
class GameEvent : public DataEvent {
public:
    static constexpr std::string_view ANONSE_STREAM_PLAY = "anonse_stream_play";
    static constexpr std::string_view ON_TAKE_PLACE = "on_take_place";
    static constexpr std::string_view ON_LEAVE_PLACE = "on_leave_place";
    static constexpr std::string_view ON_RESTORE_RESERVED_PLACE = "on_restore_reserved_place";
    static constexpr std::string_view INIT_NEW_GAME = "init_new_game";
    static constexpr std::string_view GET_ROOM_TABLES = "get_room_tables";
    static constexpr std::string_view ON_GET_ROOM_TABLES_COMPLETE = "on_get_room_tables_complete";
    static constexpr std::string_view ON_FOUND_TABLES_ERROR = "on_found_tables_error";
    static constexpr std::string_view ON_PUT_BOARD_CARDS_COMPLETE = "on_put_board_cards_complete";
    static constexpr std::string_view ON_BUY_IN = "on_buy_in";
    // The text leaves out the "model" of the constant's name, as does the matching result event
    // below.
    static constexpr std::string_view GET_TABLE_MODEL_BY_ID = "get_table_by_id";
    static constexpr std::string_view ON_GET_TABLE_MODEL_BY_ID_RESULT = "on_get_table_by_id_result";
    static constexpr std::string_view GET_STREAM_BY_PLAYER_INDEX = "get_stream_by_player_index";
    static constexpr std::string_view RESTORE_GAME_AFTER_RECONNECT = "restore_game_after_reconnect";
    static constexpr std::string_view CLAIM_VIDEO_USER = "claim_video_user";
    static constexpr std::string_view SAVE_LOG_FILE = "save_log_file";
    static constexpr std::string_view CAMERA_ERROR = "camera_error";
    static constexpr std::string_view FORCE_LEAVE_PLACE = "force_leave_place";
    // Begins with a capital letter, unlike the other names here. String comparison is
    // case-sensitive, so it must be matched exactly as written.
    static constexpr std::string_view PLAYERS_LEFT_TABLE = "Players_left_table";
    static constexpr std::string_view TAKE_LOOK_LIKE_TABLES = "take_look_like_tables";
    static constexpr std::string_view SEND_TIPS = "send_tips";

    // A string_view does not convert to std::string implicitly, so a caller passing one of the
    // constants wraps it: GameEvent(std::string(GameEvent::SEND_TIPS)).
    explicit GameEvent(std::string type, EventData data = {}, bool bubbles = false, bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    std::unique_ptr<events::Event> clone() const override { return cloneAs<GameEvent>(); }
};

// The user's action at the table: data {amount, tableId} (PlayerActionData).
class PlayerEvent : public QXEvent {
public:
    static constexpr std::string_view PLAYER_DO_ACTION = "player_do_action";

    // For an event without data. The flags directly follow the type here, while in the overload
    // below the data comes between them.
    explicit PlayerEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : QXEvent(std::move(type), bubbles, cancelable) {}
    PlayerEvent(std::string type, EventData data, bool bubbles = false, bool cancelable = false)
        : QXEvent(std::move(type), bubbles, cancelable, std::move(data)) {}

    // Passes the data along with the flags; using the constructor without data would compile too,
    // but the copy would lose the amount and table id.
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<PlayerEvent>(type(), data(), bubbles(), cancelable());
    }
};

struct PlayerActionData {
    // The sign carries the meaning: -1 folds, 0 checks and 250 puts in 250 chips. A default-made
    // value therefore reads as a check, so a fold has to be set explicitly.
    double amount = 0;  // -1 fold, 0 check, above 0 the chips put in
    int tableId = 0;
};

// The hand's events, raised by the hand record and relayed by the table game model.
class GameModelEvent : public DataEvent {
public:
    static constexpr std::string_view UPDATE_ACTIVE_INDEX = "update_active_index";
    static constexpr std::string_view GAME_START = "game_start";
    static constexpr std::string_view ROUND_START = "round_start";
    static constexpr std::string_view ROUND_COMPLETE = "round_complete";
    static constexpr std::string_view FINISH_GAME = "finish_game";
    static constexpr std::string_view END_GAME = "end_game";

    explicit GameModelEvent(std::string type, EventData data = {}, bool bubbles = false,
                            bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    // The copy is again a GameModelEvent, so a relayed hand event can still be recognised by its
    // class.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<GameModelEvent>(); }
};

// An event about one seat and the user on it; Derived is the event's own class,
// so a clone keeps it.
template <class Derived>
class SeatUserEvent : public events::Event {
public:
    // A derived class must offer a constructor with these parameters in this order, because
    // clone() calls it on Derived. The classes below meet this by inheriting the constructor.
    SeatUserEvent(std::string type, int index, std::string globalUserId, bool bubbles = false,
                  bool cancelable = false)
        : events::Event(std::move(type), bubbles, cancelable),
          index_(index),
          globalUserId_(std::move(globalUserId)) {}

    int index() const { return index_; }
    // Refers to the event's own string, so a listener that needs the id after the event is gone
    // must copy it.
    const std::string& globalUserId() const { return globalUserId_; }

    std::unique_ptr<events::Event> clone() const override {
        // Builds Derived rather than this base, so one body serves every seat event. A class must
        // pass itself as Derived: with another class there, its clones would be of that other
        // class.
        return std::make_unique<Derived>(type(), index_, globalUserId_, bubbles(), cancelable());
    }

private:
    // Set only by the constructor and without a setter, so the seat and user stay as they were
    // when the event was made.
    int index_;
    std::string globalUserId_;
};

// A player's change, as the player model raises it (plain, no data) and as the
// table game model re-sends it (with the seat index and user id).
class PokerPlayerEvent : public SeatUserEvent<PokerPlayerEvent> {
public:
    // TableEventType has the same text for its own UPDATE_STATUS, so the string alone does not
    // tell a player's status change from a table's.
    static constexpr std::string_view UPDATE_STATUS = "update_status";
    static constexpr std::string_view UPDATE_BET = "update_bet";
    static constexpr std::string_view UPDATE_BALANCE = "update_balance";
    static constexpr std::string_view UPDATE_COMMON_BALANCE = "update_common_balance";
    static constexpr std::string_view UPDATE_ACTION = "update_action";
    static constexpr std::string_view UPDATE_AWAY_STATUS = "update_away_status";
    static constexpr std::string_view UPDATE_ACTIVE = "update_active";
    static constexpr std::string_view UPDATE_SITTING = "update_sitting";
    static constexpr std::string_view DISTRIBUTE_POCKET_CARDS = "distribute_pocket_cards";

    using SeatUserEvent::SeatUserEvent;
    // Overridden for this class only; PlaceEvent shares the base but keeps the inherited text.
    std::string toString() const override;
};

// The data of "distribute_pocket_cards".
struct DistributePocketCardsData {
    // Starts outside the card values 0 to 51, because 0 is itself a card and could not stand for
    // one that was never set.
    int card = -1;
    double delay = 0;  // seconds
    bool animate = true;
};

// The seat events of the table game model: "reserved_place", "take_place", "free_place".
class PlaceEvent : public SeatUserEvent<PlaceEvent> {
public:
    // PlaceEvent adds only names: the seat, the user and cloning come from SeatUserEvent, which
    // makes its copies as PlaceEvent.
    static constexpr std::string_view RESERVED_PLACE = "reserved_place";
    static constexpr std::string_view TAKE_PLACE = "take_place";
    static constexpr std::string_view FREE_PLACE = "free_place";

    using SeatUserEvent::SeatUserEvent;
};

// The table description's events as the table game model re-sends them.
class TableEventType : public events::Event {
public:
    static constexpr std::string_view UPDATE_USERS_COUNT = "update_users_count";
    static constexpr std::string_view FRIENDS_AT_TABLE = "friends_at_table";
    // Equal to PokerPlayerEvent::UPDATE_STATUS, but this event has no seat index or user id. A
    // handler must not cast by the type string alone.
    static constexpr std::string_view UPDATE_STATUS = "update_status";
    static constexpr std::string_view UPDATE_BLINDS = "update_blinds";
    static constexpr std::string_view TOURNEY_PLAYERS_UPDATE = "tourney_players_update";
    static constexpr std::string_view TOURNEY_TABLES_INIT = "tourney_tables_init";
    static constexpr std::string_view TOURNEY_TIME_LIMIT_TICK = "tourney_time_limit_tick";

    explicit TableEventType(std::string type, bool bubbles = false, bool cancelable = false)
        : events::Event(std::move(type), bubbles, cancelable) {}

    // Type and flags are the whole state of this event. A field added to the class must be passed
    // on here too, or clones would lose it.
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<TableEventType>(type(), bubbles(), cancelable());
    }
};

// The tourney's application event: "on_knockout_player" with a KnockoutUserContract.
class TourneyEvent : public DataEvent {
public:
    // The listener has to read the data as the same contract type the sender stored, since the
    // constructor accepts any EventData.
    static constexpr std::string_view ON_KNOCKOUT_PLAYER = "on_knockout_player";

    explicit TourneyEvent(std::string type, EventData data = {}, bool bubbles = false,
                          bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    std::unique_ptr<events::Event> clone() const override { return cloneAs<TourneyEvent>(); }
};

}  // namespace qx::table
