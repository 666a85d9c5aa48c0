/*
 * Draws a table's current state when it is entered, by queueing steps for video, seats, dealer,
 * pots, board and own best hand. The guards look at the model at each step's turn, so parts with
 * nothing to show are skipped. Once the steps are done, a successful outcome may start the awards
 * and then starts the deactivate watch.
 */
#include "table/model/flow/InitGameCommand.h"

#include "platform/async/Promise.h"
#include "platform/inject/DirectCommandMap.h"
#include "table/model/enums/GameEnums.h"
#include "table/model/flow/CheckConnectionStatusStep.h"
#include "table/model/flow/InitPlayersCommand.h"
#include "table/model/flow/PrepareVideoServiceStep.h"
#include "table/model/flow/PutBoardCardsCommand.h"
#include "table/model/flow/PutGeneralPotsCommand.h"
#include "table/model/flow/RewardPlayersCommand.h"
#include "table/model/flow/ShowComboCommand.h"
#include "table/model/flow/TableServices.h"
#include "table/model/flow/UpdateGameDealerCommand.h"

namespace qx::table {

InitGameCommand::InitGameCommand(inject::Injector& injector)
    : HandSequence(injector, injector.getInstance<PokerGameModel>()),
      services_(injector.getInstance<IHandFlowServices>()) {}

void InitGameCommand::execute() {
    log_->debug("execute id: {0}", model_->tableId());
    HandSequence::execute();
}

void InitGameCommand::addSteps() {
    addTableStep<PrepareVideoServiceStep>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.videoTable(); }));
    // Seats are filled before the dealer, pots and cards are placed.
    addTableStep<InitPlayersCommand>();
    addTableStep<UpdateGameDealerCommand>();
    addTableStep<PutGeneralPotsCommand>()
        .withPayload<bool>(false, "animate")
        .withGuard(modelGuard([](PokerGameModel& m) { return !m.game().pots()->empty(); }));
    addTableStep<PutBoardCardsCommand>()
        .withPayload<bool>(false, "animate")
        .withGuard(modelGuard([](PokerGameModel& m) { return m.updateCardsRequired(); }));
    addTableStep<ShowComboCommand>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.mePokerPlayerIsParticipant(); }));
    // The connection check needs all three: a video table, no tourney and the user seated.
    addTableStep<CheckConnectionStatusStep>().withGuard(modelGuard(
        [](PokerGameModel& m) { return m.videoTable() && !m.isTourney() && m.mePokerPlayerIsSitting(); }));
}

void InitGameCommand::completed(const inject::CommandOutcome& outcome) {
    const int id = model_->tableNotNull() ? model_->tableId() : 0;
    if (!outcome.success) {
        log_->warn("fail id: {0}", id);
        // The error is optional even on failure, so the reason is logged only when there is one.
        if (outcome.error) {
            log_->warn("reason: {0}", async::describe(outcome.error));
        }
        return;
    }
    // Awards are started only if the round has ended at showdown and the end date is empty; a hand
    // with an end date gets none.
    if (model_->roundEnd() && model_->currentRound() == RoundTypes::SHOWDOWN && model_->endDate().empty()) {
        if (auto direct = injector().tryGetInstance<inject::DirectCommandMap>()) {
            direct->map<RewardPlayersCommand>().withPayload<PokerGameModel>(model_).execute();
        }
    }
    services_->startDeactivateWatch(5);
    log_->info("complete id: {0}", id);
}

}  // namespace qx::table
