#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::table {

class ITableService;
class ITableFactory;

// The data of "get_table_by_id".
struct TableIdData {
    double tableId = 0;  // taken as an int
};

// Fetches one table and announces its model as "on_get_table_by_id_result"; three attempts,
// a final failure announces nothing.
class GetTableByIdCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 3;
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit GetTableByIdCommand(inject::Injector& injector);

    void executeInternal() override;

private:
    std::shared_ptr<ITableService> service_;
    std::shared_ptr<ITableFactory> factory_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    logging::LoggerPtr logger_;
    std::int32_t tableId_ = 0;
    std::shared_ptr<server::IRequest> request_;
};

}  // namespace qx::table
