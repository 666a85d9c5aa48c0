/*
 * Adds the two steps of a new round, each behind a guard: cards are laid only if the board needs
 * an update, and the combination step runs only while the own player takes part.
 */
#include "table/model/flow/RoundStartCommand.h"

#include "table/model/flow/PutBoardCardsCommand.h"
#include "table/model/flow/ShowComboCommand.h"

namespace qx::table {

RoundStartCommand::RoundStartCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)) {}

void RoundStartCommand::addSteps() {
    log_->debug("execute, " + ids() + ", round: " + model_->currentRound());
    addTableStep<PutBoardCardsCommand>()
        .withPayload<bool>(true, "animate")
        .withGuard(modelGuard([](PokerGameModel& m) { return m.updateCardsRequired(); }));
    // Follows the board step because the own combination is worked out from the board cards.
    addTableStep<ShowComboCommand>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.mePokerPlayerIsParticipant(); }));
}

void RoundStartCommand::completed(const inject::CommandOutcome&) {
    log_->debug("complete, " + ids() + ", round: " + model_->currentRound());
}

}  // namespace qx::table
