/*
 * Turns a deregistration that is answered by events into one asynchronous command outcome. execute
 * subscribes to both the complete and the error event, then asks the tourney game service to
 * deregister; whichever event comes first removes both listeners and settles the command. The two
 * listener ids are the shared state, with 0 standing for not subscribed.
 */
#include "tourney/service/DeregisterTourneyAfterLogoutCommand.h"

#include "core/events/IQXEventDispatcher.h"
#include "table/model/game/PokerGameModel.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/service/SnGTourneyGameService.h"

namespace qx::tourney {

DeregisterTourneyAfterLogoutCommand::DeregisterTourneyAfterLogoutCommand(inject::Injector& injector)
    : tourneys_(injector.getInstance<SnGTourneyGameService>()),
      bus_(injector.getInstance<IQXEventDispatcher>()) {}

void DeregisterTourneyAfterLogoutCommand::execute() {
    complete_ =
        bus_->addEventListener(TourneyEvent::ON_SNG_DEREGISTER_COMPLETE, guarded([this](events::Event&) {
                                   stopListening();
                                   dispatchComplete(true);
                               }));
    error_ = bus_->addEventListener(TourneyEvent::ON_SNG_DEREGISTER_ERROR, guarded([this](events::Event&) {
                                        stopListening();
                                        dispatchComplete(false);
                                    }));
    // Both ids are stored before this call, so an answer dispatched from within deregister is
    // heard and can still remove both listeners.
    try {
        tourneys_->deregister();
    } catch (const std::exception& e) {
        stopListening();
        dispatchFailure(std::current_exception());
    }
}

void DeregisterTourneyAfterLogoutCommand::stopListening() {
    if (complete_ != 0) {
        bus_->removeEventListener(TourneyEvent::ON_SNG_DEREGISTER_COMPLETE, complete_);
        complete_ = 0;
    }
    if (error_ != 0) {
        bus_->removeEventListener(TourneyEvent::ON_SNG_DEREGISTER_ERROR, error_);
        error_ = 0;
    }
}

}  // namespace qx::tourney
