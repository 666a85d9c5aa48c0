/*
 * Prepares the table for a new hand as an ordered sequence, with guards that drop steps the
 * current table does not need. Clearing comes first so that it cannot wipe what the later steps
 * put into the model. A tourney is marked as started in the constructor, before the steps are
 * added.
 */
#include "table/model/flow/GameStartCommand.h"

#include <cmath>

#include "table/model/flow/ClearBeforeStartGameCommand.h"
#include "table/model/flow/DistributePocketCardsCommand.h"
#include "table/model/flow/GetMePlayerCardsCommand.h"
#include "table/model/flow/ShowComboCommand.h"
#include "table/model/flow/TourneyBlindsStep.h"
#include "table/model/flow/TourneyStartTimeStep.h"
#include "table/model/flow/UpdateGameDealerCommand.h"

namespace qx::table {

GameStartCommand::GameStartCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)) {
    if (model_->tableNotNull() && model_->isTourney()) {
        model_->setTourneyStatus("TOURNEY_STARTED");
    }
}

void GameStartCommand::addSteps() {
    log_->debug("execute, " + ids());
    addTableStep<ClearBeforeStartGameCommand>();
    addTableStep<UpdateGameDealerCommand>();
    addTableStep<GetMePlayerCardsCommand>().withGuard(modelGuard([](PokerGameModel& m) {
        return m.mePokerPlayerNotNull() && m.isMePokerPlayerHasInvalidCardsModel();
    }));
    // Comes after the own cards are fetched, because the deal skips a player whose card count
    // differs from the table's.
    addTableStep<DistributePocketCardsCommand>();
    addTableStep<ShowComboCommand>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.mePokerPlayerIsParticipant(); }));
    addTableStep<TourneyBlindsStep>().withGuard(modelGuard([](PokerGameModel& m) { return m.isTourney(); }));
    // NaN marks a start time that is not set; it needs isnan, since NaN compares unequal even to
    // itself.
    addTableStep<TourneyStartTimeStep>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.isTourney() && std::isnan(m.tourneyStartDateTime()); }));
}

}  // namespace qx::table
