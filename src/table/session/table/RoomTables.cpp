/*
 * Keeps a room's tables unique by id and copies pushed counts and stacks into the listed models.
 */
#include "table/session/table/RoomTables.h"

#include <stdexcept>
#include <string>

#include "table/model/events/TableEvents.h"

namespace qx::table {

void RoomTables::addTableModel(std::unique_ptr<TableModel> table, std::int32_t mainTable) {
    if (!table || table->id() <= 0 || (table->isTourney() && mainTable != 0)) {
        return;
    }
    if (getTableById(table->id()) != nullptr) {
        throw std::invalid_argument("Table already added: " + std::to_string(table->id()));
    }
    // Calling an empty std::function throws, so a missing check counts as no friend.
    table->setIsFriendSitting(isSittingFriendAtTable_ && isSittingFriendAtTable_(table->id()));
    tables_.push_back(std::move(table));
}

TableModel* RoomTables::getTableById(std::int32_t id) const {
    for (const auto& table : tables_) {
        if (table->id() == id) {
            return table.get();
        }
    }
    return nullptr;
}

void RoomTables::removeAllTables() {
    for (const auto& table : tables_) {
        table->destroy();
    }
    tables_.clear();
}

void RoomTables::onTableUpdate(const TableContractWrapper& update) {
    if (!update.table) {
        return;
    }
    TableModel* listed = getTableById(update.table->id);
    if (listed == nullptr) {
        return;
    }
    // Only the change to empty is announced: 3 to 0 raises the event, 0 to 0 doesn't. It goes out
    // before the count is written, so listeners still see the old one.
    if (update.table->usersCount == 0 && listed->usersCount() != 0) {
        GameEvent event(std::string(GameEvent::PLAYERS_LEFT_TABLE),
                        EventData(PlayersLeftTableData{listed->id()}));
        events_.dispatchEvent(event);
    }
    // Set before the count, whose setter may raise an event, so listeners read the new average.
    listed->setAverageStack(update.table->averageStack);
    listed->setUsersCount(update.table->usersCount);
}

}  // namespace qx::table
