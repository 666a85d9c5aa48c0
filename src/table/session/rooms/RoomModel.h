#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "core/utils/Random.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/enums/GameEnums.h"
#include "table/session/criteria/TableCriteria.h"
#include "table/session/kinds/TableKinds.h"
#include "table/session/table/RoomTables.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::table {

class IGameService;
class ITableFactory;
class ISessionUser;
class RoomModel;

// The data of "get_room_tables".
struct RoomTablesRequest {
    std::weak_ptr<RoomModel> room;
    TableCriteria tableCriteria;
};

// One lobby room: its table list, loaded on demand through "get_room_tables", kept in
// the room's order and following the room topic's table-update push. Raises
// "on_get_room_tables_complete", "on_found_tables_error" and "Players_left_table" on itself.
class RoomModel final : public events::EventDispatcher, public std::enable_shared_from_this<RoomModel> {
public:
    struct Parts {
        std::shared_ptr<IGameService> games;
        std::shared_ptr<ITableFactory> factory;
        std::shared_ptr<ISessionUser> user;
        std::shared_ptr<IQXEventDispatcher> bus;
        std::shared_ptr<Random> random;
        logging::LoggerPtr logger;
    };
    RoomModel(std::string name, const PokerType& pokerType, const GameType& gameType, bool videoType,
              Parts parts);
    ~RoomModel() override;

    const std::string& name() const { return name_; }
    RoomType type() const { return RoomType::ALL; }
    const PokerType& pokerType() const { return *pokerType_; }
    const GameType& gameType() const { return *gameType_; }
    bool videoType() const { return videoType_; }
    const std::vector<std::unique_ptr<TableModel>>& tables() const { return tables_.tables(); }
    bool isTablesLoadExecute() const { return isTablesLoadExecute_; }

    // Starts a load unless one runs (that one serves this call too).
    void getTables(const TableCriteria& criteria);
    void setTables(const std::vector<TableContract>& records);
    void setNoTables();
    void addTableModel(std::unique_ptr<TableModel> table, std::int32_t mainTable = 0);
    TableModel* getTableById(std::int32_t id) const { return tables_.getTableById(id); }
    void removeAllTables() { tables_.removeAllTables(); }
    void unSubscribeTablesListener();

private:
    std::string name_;
    const PokerType* pokerType_;
    const GameType* gameType_;
    bool videoType_;
    Parts parts_;
    RoomTables tables_;
    bool isTablesLoadExecute_ = false;
};

}  // namespace qx::table
