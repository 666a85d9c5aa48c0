/*
 * Clears the table at the end of a hand and then, in completed, looks after the user's chips and
 * statistics. A seated user with too few chips triggers the low-chips event, a seated user outside
 * a tourney is passed to reBuy, and the statistics are requested in either case.
 */
#include "table/model/flow/EndGameCommand.h"

#include "table/model/flow/ClearGameCommand.h"
#include "table/model/flow/TableServices.h"

namespace qx::table {

EndGameCommand::EndGameCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)),
      currency_(injector.getInstance<ICurrencyService>()),
      services_(injector.getInstance<IHandFlowServices>()) {}

void EndGameCommand::addSteps() {
    log_->debug("execute, " + ids());
    addTableStep<ClearGameCommand>();
}

void EndGameCommand::completed(const inject::CommandOutcome&) {
    const bool sits = model_->mePokerPlayerIsSitting();
    // Both balances count together, and a sum equal to MIN_DEPOSIT is enough to avoid the event.
    if (sits &&
        model_->mePokerPlayerCommonBalance() + model_->mePokerPlayerBalance() < PokerGameModel::MIN_DEPOSIT) {
        log_->debug(
            "SendNotEnoughChipsEvent, mePokerPlayerCommonBalance: {0}, mePokerPlayerBalance: {1}. End "
            "game...",
            model_->mePokerPlayerCommonBalance(), model_->mePokerPlayerBalance());
        currency_->trySendNotEnoughChipsEvent("not_enough_chips");
    }
    log_->debug("complete, " + ids());
    if (sits && model_->tableNotNull() && !model_->isTourney()) {
        services_->reBuy(model_);
    }
    services_->getUserStatistics();
}

}  // namespace qx::table
