/*
 * Frees the player's seat in the local model first and then asks the server to do the same. The
 * command's result follows the server's answer, and an error or a time-out completes it with
 * false.
 */
#include "table/session/seat/LeavePlaceCommand.h"

#include "core/errors/ArgumentError.h"
#include "core/events/EventDataOf.h"
#include "table/model/flow/TableServices.h"

namespace qx::table {

LeavePlaceCommand::LeavePlaceCommand(inject::Injector& injector)
    : model_(injector.tryGetInstance<PokerGameModel>()),
      actions_(injector.getInstance<IPlayerActionService>()),
      log_(injector.getInstance<logging::ILogger>()) {
    // The event is looked at only when no model was injected.
    if (!model_) {
        if (const auto event = injector.tryGetInstance<events::Event>()) {
            if (const auto* model = dataOf<PokerGameModelPtr>(*event)) {
                model_ = *model;
            }
        }
    }
}

void LeavePlaceCommand::execute() {
    if (!model_) {
        log_->error("PokerGameModel can't be null");
        dispatchFailure(std::make_exception_ptr(ArgumentError("PokerGameModel can't be null")));
        return;
    }
    // No own player in the model means there is no seat to give up, which counts as success.
    const auto me = model_->mePokerPlayer();
    if (!me) {
        dispatchComplete(true);
        return;
    }
    // Done before the request is sent, and not undone here if the server then reports an error.
    if (me->isSitting()) {
        model_->getPlayerOffSeat(me);
    }
    // Copied so that the log lines name the table this request was for.
    const int tableId = model_->tableId();
    ActionResponder responder;
    responder.resultHandler = guarded([this](const nlohmann::json&) { dispatchComplete(true); });
    responder.errorHandler = guarded([this, tableId](const ActionError& error) {
        log_->error("freePlayer error, tableId: {0}, {1}", tableId, error.toString());
        dispatchComplete(false);
    });
    responder.timeOutHandler = guarded([this, tableId] {
        log_->error("freePlayer time out, tableId: {0}", tableId);
        dispatchComplete(false);
    });
    actions_->freePlayer(static_cast<std::uint32_t>(tableId), std::move(responder));
}

}  // namespace qx::table
