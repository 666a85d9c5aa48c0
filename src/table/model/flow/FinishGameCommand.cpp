/*
 * Settles a finished hand as a sequence: the awards, the pots without winners, then the cards. The
 * constructor stores the event's pots in the model before the steps are added, because the guard
 * and the step for refunds read them from there.
 */
#include "table/model/flow/FinishGameCommand.h"

#include "core/events/EventDataOf.h"
#include "table/model/enums/GameEnums.h"
#include "table/model/flow/RefundCardsCommand.h"
#include "table/model/flow/RefundPotToCroupierCommand.h"
#include "table/model/flow/RewardPlayersCommand.h"

namespace qx::table {

FinishGameCommand::FinishGameCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)) {
    // Without pot data in the event, the model's reward pots stay as they are.
    if (const auto* data = dataOf<FinishGameData>(*injector.getInstance<events::Event>());
        data && data->pots) {
        model_->potsModel().updateRewardPots(*data->pots);
    }
}

void FinishGameCommand::addSteps() {
    log_->debug("execute, " + ids());
    addTableStep<RewardPlayersCommand>().withGuard(modelGuard(
        [](PokerGameModel& m) { return m.currentRound() == RoundTypes::SHOWDOWN && m.endDate().empty(); }));
    addTableStep<RefundPotToCroupierCommand>().withGuard(modelGuard(
        [](PokerGameModel& m) { return m.potsModel().isAtLeastOneRefundPotToCroupierAvailable(); }));
    addTableStep<RefundCardsCommand>();
}

}  // namespace qx::table
