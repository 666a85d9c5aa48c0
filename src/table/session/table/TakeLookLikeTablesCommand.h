/*
 * Declares the command that finds similar tables, the data it needs and the listener it answers.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"
#include "table/session/criteria/TableCriteria.h"
#include "table/session/table/TableContract.h"

namespace qx::table {

class ITableService;

// A run with valid data calls one of the two methods at its end, provided the listener still
// exists.
class GetTablesListener {
public:
    virtual ~GetTablesListener() = default;
    virtual void onTablesComplete(const std::vector<TableContract>& tables) = 0;
    virtual void onTablesError(const async::Error& error) = 0;
};

// The data of "take_look_like_tables".
struct LookLikeTablesData {
    TableCriteria criteria;
    std::int32_t gameTableId = 0;
    double minAmount = 0;
    double maxAmount = 0;
    // Weak, so a pending request does not keep a closed view alive.
    std::weak_ptr<GetTablesListener> listener;
};

// A few tables like the current one, for a change of table; three attempts.
class TakeLookLikeTablesCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 3;
    // Applies to a single request, not to all the attempts together.
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit TakeLookLikeTablesCommand(inject::Injector& injector);

    void executeInternal() override;

private:
    std::shared_ptr<ITableService> service_;
    logging::LoggerPtr logger_;
    // Empty when the command was created without suitable event data.
    std::optional<LookLikeTablesData> data_;
    // Keeps the latest request; a further attempt replaces it.
    std::shared_ptr<server::IRequest> request_;
};

}  // namespace qx::table
