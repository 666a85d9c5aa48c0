/*
 * Sends one player action to the service and turns the answer into the command's outcome. The
 * constructor copies the action out of the triggering event, so execute no longer depends on that
 * event. A result completes with true, while an error or a time-out is logged and completes with
 * false.
 */
#include "table/model/flow/DoPlayerActionCommand.h"

#include "core/events/EventDataOf.h"

namespace qx::table {

DoPlayerActionCommand::DoPlayerActionCommand(inject::Injector& injector)
    : service_(injector.getInstance<IPlayerActionService>()), log_(injector.getInstance<logging::ILogger>()) {
    const auto event = injector.getInstance<events::Event>();
    // With another kind of event, data_ keeps its default values.
    if (const auto* data = dataOf<PlayerActionData>(*event)) {
        data_ = *data;
    }
}

void DoPlayerActionCommand::execute() {
    log_->debug("Player action, amount: {0}", data_.amount);
    ActionResponder responder;
    responder.resultHandler = guarded([this](const nlohmann::json&) {
        log_->debug("complete");
        dispatchComplete(true);
    });
    responder.errorHandler = guarded([this](const ActionError& error) {
        log_->error("error: {0}", error.toString());
        dispatchComplete(false);
    });
    responder.timeOutHandler = guarded([this] {
        log_->error("time out");
        dispatchComplete(false);
    });
    service_->doPlayerAction(data_.tableId, data_.amount, std::move(responder), 5);
}

}  // namespace qx::table
