/*
 * Fetches the table list for the room named in the triggering event and hands the result back to
 * that room. The room ends its load through setTables on success or setNoTables on failure.
 */
#include "table/session/rooms/GetRoomBudgetTablesCommand.h"

#include "core/events/EventDataOf.h"
#include "server/IResponder.h"
#include "table/session/table/TableService.h"

namespace qx::table {

GetRoomBudgetTablesCommand::GetRoomBudgetTablesCommand(inject::Injector& injector)
    : service_(injector.getInstance<ITableService>()), logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(ATTEMPTS);
    const auto event = injector.tryGetInstance<events::Event>();
    if (const auto* data = event ? dataOf<RoomTablesRequest>(*event) : nullptr) {
        // The request holds the room weakly; locking it here keeps the room alive until the
        // command is gone. An expired room or missing data makes executeInternal fail at once.
        room_ = data->room.lock();
        criteria_ = data->tableCriteria;
    }
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        // Without this the room's loading flag would stay set and its getTables would ignore later
        // calls.
        if (!outcome.success && room_) {
            room_->setNoTables();
        }
    });
}

void GetRoomBudgetTablesCommand::executeInternal() {
    if (!room_) {
        dispatchComplete(false);
        return;
    }
    const std::string name = room_->name();
    auto responder = retryingResponder(
        [this](const server::Result& data) {
            const auto* list = data.get<TablesContract>();
            if (!list || list->tables.empty()) {
                logger_->warn("invalid contract: {0}", room_->name());
                dispatchFail();
                return;
            }
            room_->setTables(list->tables);
            dispatchComplete(true);
        },
        [this, name](const server::OperationError& error) {
            logger_->error("error. room: {0}, error: {1}", name, error.errorID());
        },
        [this, name] { logger_->error("time out, criteria: {0}", name); });
    service_->getBudgetTables(criteria_, std::move(responder), TIME_OUT_SECONDS, TABLE_COUNT);
}

}  // namespace qx::table
