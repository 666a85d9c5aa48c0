/*
 * Loads the player list of a tourney into its table model. Each attempt asks the service for the
 * players by the id of the injected model, and the reply handler passes the list to that same
 * model before it completes the command.
 */
#include "tourney/service/GetTourneyPlayersCommand.h"

#include <cmath>

#include "table/model/game/PokerGameModel.h"
#include "tourney/model/ExtendedTimer.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyTableRecords.h"
#include "tourney/service/RequestReplies.h"
#include "tourney/service/TourneyService.h"

namespace qx::tourney {

GetTourneyPlayersCommand::GetTourneyPlayersCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      model_(injector.getInstance<TourneyTableModel>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
}

void GetTourneyPlayersCommand::executeInternal() {
    auto responder =
        requestReplies(*this, logger_, "players", FailedReply::Retried, [this](const server::Result& data) {
            const auto* record = data.get<PlayersTourneyContract>();
            // A missing list costs one attempt, while a list that is present but empty goes on to
            // the model.
            if (!record || !record->players) {
                logger_->error("result error: {0}", data.toString());
                dispatchFail();
                return;
            }
            // A model its holder destroyed meanwhile is filled
            // harmlessly.
            model_->initPlayers(*record->players);
            dispatchComplete(true);
        });
    request_ = service_->getSnGTourneyPlayers(model_->id(), std::move(responder), TIME_OUT);
}

}  // namespace qx::tourney
