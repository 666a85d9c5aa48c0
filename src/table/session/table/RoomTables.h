#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "table/session/table/TableContract.h"
#include "table/session/table/TableModel.h"

namespace qx::table {

// The table list a room owns, and how it follows the server's table-update push.
// Raises "Players_left_table" (data: the table id) on the given dispatcher.
class RoomTables {
public:
    using FriendCheck = std::function<bool(std::int32_t tableId)>;

    RoomTables(events::IEventDispatcher& events, FriendCheck isSittingFriendAtTable)
        : events_(events), isSittingFriendAtTable_(std::move(isSittingFriendAtTable)) {}
    ~RoomTables() { removeAllTables(); }

    // Drops a table with no positive id, and a tourney table that is not its tourney's
    // main table. Throws std::invalid_argument "Table already added: <id>" for a listed id.
    void addTableModel(std::unique_ptr<TableModel> table, std::int32_t mainTable = 0);
    TableModel* getTableById(std::int32_t id) const;
    void removeAllTables();
    const std::vector<std::unique_ptr<TableModel>>& tables() const { return tables_; }
    std::vector<std::unique_ptr<TableModel>>& mutableTables() { return tables_; }

    // The push of one table: unknown tables change nothing.
    void onTableUpdate(const TableContractWrapper& update);

private:
    events::IEventDispatcher& events_;
    FriendCheck isSittingFriendAtTable_;
    std::vector<std::unique_ptr<TableModel>> tables_;
};

// The data of "Players_left_table".
struct PlayersLeftTableData {
    std::int32_t id = 0;
};

}  // namespace qx::table
