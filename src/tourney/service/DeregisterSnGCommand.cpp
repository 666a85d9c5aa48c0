/*
 * Asks the server to cancel a registration and tells the waiting listener the outcome. execute
 * takes the command off its event before the limited attempts begin, and finish puts it back when
 * they end. Success is reported from the reply handler, failure from finish, so the listener hears
 * one or the other.
 */
#include "tourney/service/DeregisterSnGCommand.h"

#include "platform/inject/CommandMap.h"
#include "table/model/game/PokerGameModel.h"
#include "tourney/service/RequestReplies.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyService.h"

namespace qx::tourney {

DeregisterSnGCommand::DeregisterSnGCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      commands_(injector.getInstance<inject::CommandMap>()),
      logger_(injector.getInstance<logging::ILogger>()),
      data_(eventData<DeregisterSnGData>(injector)) {
    setLimit(LIMIT);
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) { finish(outcome.success); });
}

void DeregisterSnGCommand::execute() {
    // While unmapped, a second deregister event cannot start another request beside this one.
    commands_->unmap(TourneyEvent::ON_SNG_DEREGISTER).fromCommand<DeregisterSnGCommand>();
    ExecuteLimitCommand::execute();
}

void DeregisterSnGCommand::executeInternal() {
    auto responder = requestReplies(*this, logger_, "deregister, tableId: " + std::to_string(data_.tableId),
                                    FailedReply::Retried, [this](const server::Result&) {
                                        // The listener is held weakly, so it may be gone by the
                                        // time the reply arrives; the command still completes.
                                        if (auto listener = data_.listener.lock()) {
                                            listener->onCompleteTourneyDeregisterHandler(data_.tableId);
                                        }
                                        dispatchComplete(true);
                                    });
    request_ = service_->deregisterSnG(data_.tableId, std::move(responder), TIME_OUT);
}

void DeregisterSnGCommand::finish(bool success) {
    // Mapped again on success and failure alike, and before the error is reported, so the listener
    // can ask again at once.
    commands_->map(TourneyEvent::ON_SNG_DEREGISTER).toCommand<DeregisterSnGCommand>();
    if (!success) {
        if (auto listener = data_.listener.lock()) {
            listener->onErrorTourneyDeregisterHandler();
        }
    }
}

}  // namespace qx::tourney
