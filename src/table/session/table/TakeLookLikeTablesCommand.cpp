/*
 * Asks the table service for tables resembling the current one and hands them to the listener in
 * the event's data. The constructor copies that data and registers the failure callback;
 * executeInternal sends one request, whose reply either completes the command or counts as a
 * failed attempt.
 */
#include "table/session/table/TakeLookLikeTablesCommand.h"

#include "core/events/EventDataOf.h"
#include "server/IResponder.h"
#include "table/session/table/TableService.h"

namespace qx::table {

TakeLookLikeTablesCommand::TakeLookLikeTablesCommand(inject::Injector& injector)
    : service_(injector.getInstance<ITableService>()), logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(ATTEMPTS);
    // The event is optional: without one, or with data of another type, data_ stays empty and
    // executeInternal fails the command.
    const auto event = injector.tryGetInstance<events::Event>();
    if (const auto* data = event ? dataOf<LookLikeTablesData>(*event) : nullptr) {
        data_ = *data;
    }
    // Every failure ends here, also the last of the attempts.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        // Without data there is no listener to tell, so the check must come before data_ is used.
        if (outcome.success || !data_) {
            return;
        }
        // The listener is held weakly; if it has gone, the failure is dropped. The error passed is
        // a default one and carries no cause.
        if (auto listener = data_->listener.lock()) {
            listener->onTablesError(async::Error{});
        }
    });
}

void TakeLookLikeTablesCommand::executeInternal() {
    if (!data_) {
        logger_->error("invalid contract: {0}", std::string("no criteria"));
        dispatchComplete(false);
        return;
    }
    auto responder = retryingResponder(
        [this](const server::Result& data) {
            const auto* contract = data.get<TablesContract>();
            // An empty list is handled like a missing contract, so onTablesComplete is never
            // called with zero tables.
            if (!contract || contract->tables.empty()) {
                logger_->error("invalid contract: {0}", data.toString());
                dispatchFail();
                return;
            }
            if (auto listener = data_->listener.lock()) {
                listener->onTablesComplete(contract->tables);
            }
            // Completes with success even when the listener has gone.
            dispatchComplete(true);
        },
        [this](const server::OperationError&) { logger_->error("error"); },
        [this] { logger_->error("timeOut"); });
    request_ = service_->takeLookLikeTables(data_->criteria, data_->gameTableId, data_->minAmount,
                                            data_->maxAmount, std::move(responder), TIME_OUT_SECONDS);
}

}  // namespace qx::table
