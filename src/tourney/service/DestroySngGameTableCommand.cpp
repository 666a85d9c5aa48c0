/*
 * Hands the current poker game, if one is mapped, to the tourney game service for removal and
 * ignores the result it reports.
 */
#include "tourney/service/DestroySngGameTableCommand.h"

#include "table/model/game/PokerGameModel.h"
#include "tourney/service/SnGTourneyGameService.h"

namespace qx::tourney {

DestroySngGameTableCommand::DestroySngGameTableCommand(inject::Injector& injector)
    : tourneys_(injector.getInstance<SnGTourneyGameService>()),
      game_(injector.tryGetInstance<table::PokerGameModel>()) {}

void DestroySngGameTableCommand::execute() {
    tourneys_->destroySngGameTable(game_, [](bool) {});
}

}  // namespace qx::tourney
