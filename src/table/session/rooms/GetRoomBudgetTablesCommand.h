#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "table/session/rooms/RoomModel.h"

namespace qx::table {

class ITableService;

// Loads a room's tables for "get_room_tables"; three attempts, an empty list counts as
// a failed one; a final failure ends the room's load with "on_found_tables_error".
class GetRoomBudgetTablesCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 3;
    static constexpr double TIME_OUT_SECONDS = 5;
    static constexpr std::int32_t TABLE_COUNT = 100;

    explicit GetRoomBudgetTablesCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<ITableService> service_;
    logging::LoggerPtr logger_;
    std::shared_ptr<RoomModel> room_;
    TableCriteria criteria_;
};

}  // namespace qx::table
