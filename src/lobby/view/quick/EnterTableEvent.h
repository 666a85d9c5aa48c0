/*
 * Tells the views above a table list which table the user chose, by a plain pointer the event does
 * not own, so the table must outlive its handling.
 */
#pragma once

#include <memory>

#include "platform/events/Event.h"

namespace qx::table {
class TableModel;
}

namespace qx::lobby {

// "on_enter_game_triggered" of a row, bubbling, with the row's table.
class EnterTableEvent final : public events::Event {
public:
    static constexpr const char* ON_ENTER_GAME_TRIGGERED = "on_enter_game_triggered";
    explicit EnterTableEvent(table::TableModel* table)
        : events::Event(ON_ENTER_GAME_TRIGGERED, true), table_(table) {}
    table::TableModel* table() const { return table_; }
    // Keeps the type and the same table pointer in the copy; the table itself is not copied.
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<EnterTableEvent>(table_);
    }

private:
    table::TableModel* table_;
};

}  // namespace qx::lobby
