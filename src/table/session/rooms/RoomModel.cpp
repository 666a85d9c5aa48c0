/*
 * Loads a room's tables and keeps them current. A request goes out as an event carrying a weak
 * reference to the room, and the answer comes back through setTables or setNoTables, which both
 * clear the loading flag. A successful load also subscribes to updates, which flow into the same
 * table list.
 */
#include "table/session/rooms/RoomModel.h"

#include <stdexcept>

#include "core/events/IQXEventDispatcher.h"
#include "table/model/events/TableEvents.h"
#include "table/session/game/IGameService.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/table/RoomTableOrder.h"
#include "table/session/table/TableFactory.h"

namespace qx::table {

RoomModel::RoomModel(std::string name, const PokerType& pokerType, const GameType& gameType, bool videoType,
                     Parts parts)
    : name_(std::move(name)),
      pokerType_(&pokerType),
      gameType_(&gameType),
      videoType_(videoType),
      parts_(std::move(parts)),
      tables_(*this,
              [user = parts_.user](std::int32_t id) { return user && user->isSittingFriendAtTable(id); }) {}

RoomModel::~RoomModel() {
    // The update handler captures this and is registered under this pointer, so it has to go with
    // the room.
    parts_.games->removeTableUpdateHandler(this);
}

void RoomModel::getTables(const TableCriteria& criteria) {
    if (isTablesLoadExecute_) {
        return;
    }
    // Set before the dispatch: a load that finished during the dispatch would otherwise have its
    // cleared flag set again.
    isTablesLoadExecute_ = true;
    parts_.bus->dispatchEventClassWith<GameEvent>(GameEvent::GET_ROOM_TABLES,
                                                  RoomTablesRequest{weak_from_this(), criteria});
}

void RoomModel::setTables(const std::vector<TableContract>& records) {
    isTablesLoadExecute_ = false;
    parts_.games->subscribeOnRoomUpdate(std::string(pokerType_->value()), std::string(gameType_->value()),
                                        std::string(room_type::value(type())));
    parts_.games->addTableUpdateListener(
        this, [this](const TableContractWrapper& update) { tables_.onTableUpdate(update); });
    for (const auto& record : records) {
        // A table already listed keeps its object, so ids 5, 5, 7 on an empty list give two
        // tables.
        if (tables_.getTableById(record.id) != nullptr) {
            continue;
        }
        // A record the factory refuses is left out; the rest of the list still loads.
        try {
            addTableModel(parts_.factory->getTableByContract(record), record.mainTable);
        } catch (const std::exception& e) {
            parts_.logger->error("refused table {0}: {1}", record.id, e.what());
        }
    }
    // Sorted once the whole list is in and before the event, so listeners see the final order.
    // Without a user the order is made for 0 chips.
    orderRoomTables(tables_.mutableTables(), parts_.user ? parts_.user->chips() : 0, *parts_.random);
    GameEvent complete{std::string(GameEvent::ON_GET_ROOM_TABLES_COMPLETE)};
    dispatchEvent(complete);
}

void RoomModel::setNoTables() {
    isTablesLoadExecute_ = false;
    GameEvent failed{std::string(GameEvent::ON_FOUND_TABLES_ERROR)};
    dispatchEvent(failed);
}

void RoomModel::addTableModel(std::unique_ptr<TableModel> table, std::int32_t mainTable) {
    tables_.addTableModel(std::move(table), mainTable);
}

void RoomModel::unSubscribeTablesListener() {
    parts_.games->unSubscribeOnTable(std::string(pokerType_->value()), std::string(gameType_->value()),
                                     std::string(room_type::value(type())));
}

}  // namespace qx::table
