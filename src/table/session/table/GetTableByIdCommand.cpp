/*
 * Takes a table id from the injected event, requests that table and turns the reply into a model
 * that it dispatches. The constructor settles the id and the attempt limit; executeInternal wires
 * the handlers and sends the request. A reply without a usable table fails the command, while the
 * error and time-out handlers only log.
 */
#include "table/session/table/GetTableByIdCommand.h"

#include <cmath>
#include <limits>

#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "server/IResponder.h"
#include "table/model/events/TableEvents.h"
#include "table/session/table/TableFactory.h"
#include "table/session/table/TableService.h"

namespace qx::table {

GetTableByIdCommand::GetTableByIdCommand(inject::Injector& injector)
    : service_(injector.getInstance<ITableService>()),
      factory_(injector.getInstance<ITableFactory>()),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(ATTEMPTS);
    const auto event = injector.tryGetInstance<events::Event>();
    const auto* data = event ? dataOf<TableIdData>(*event) : nullptr;
    // An id no int holds names no table; 0 is never a table's id.
    if (data && std::isfinite(data->tableId) &&
        std::abs(data->tableId) < std::numeric_limits<std::int32_t>::max()) {
        tableId_ = static_cast<std::int32_t>(data->tableId);
    }
}

void GetTableByIdCommand::executeInternal() {
    auto responder = retryingResponder(
        [this](const server::Result& data) {
            const auto* wrapper = data.get<TableContractWrapper>();
            if (!wrapper || !wrapper->table) {
                dispatchFail();
                return;
            }
            std::shared_ptr<ITableModel> model;
            try {
                // TableModel::init throws invalid_argument for an unknown poker or game type;
                // other exceptions are not caught here.
                model = factory_->getTableByContract(*wrapper->table);
            } catch (const std::invalid_argument& e) {
                logger_->error("error. tableId = {0}", tableId_);
                dispatchFail(std::current_exception());
                return;
            }
            // The model goes out before completion is announced, so its listeners run first.
            dispatcher_->dispatchEventClassWith<GameEvent>(GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT, model);
            dispatchComplete(true);
        },
        [this](const server::OperationError&) { logger_->error("error. tableId = {0}", tableId_); },
        [this] { logger_->error("time out. tableId = {0}", tableId_); },
        // Even a lost connection costs only one attempt here.
        {.connectionEndsAtOnce = false});
    request_ = service_->getTableById(tableId_, std::move(responder), TIME_OUT_SECONDS);
}

}  // namespace qx::table
