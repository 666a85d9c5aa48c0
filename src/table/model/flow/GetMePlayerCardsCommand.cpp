/*
 * Asks the service for the user's own pocket cards and writes them to the player model. The first
 * request is made by execute through executeInternal, which holds a single attempt so that it can
 * be run again. Broken card data is reported with dispatchFail, and errors and time-outs go
 * through the retry helpers.
 */
#include "table/model/flow/GetMePlayerCardsCommand.h"

namespace qx::table {

GetMePlayerCardsCommand::GetMePlayerCardsCommand(inject::Injector& injector)
    : TableStep(injector),
      service_(injector.getInstance<IPlayerActionService>()),
      users_(injector.getInstance<IPokerUserService>()) {}

void GetMePlayerCardsCommand::execute() {
    setLimit(3);
    executeInternal();
}

void GetMePlayerCardsCommand::executeInternal() {
    const std::string guid = users_->applicationGlobalUserId();
    ActionResponder responder;
    // guid is captured by value because the answer can arrive after executeInternal has returned.
    responder.resultHandler = guarded([this, guid](const nlohmann::json& answer) {
        // The player may have left while the request was running; there is then nowhere to put the
        // cards, and the command ends with success.
        if (!model_->mePokerPlayerNotNull()) {
            dispatchComplete(true);
            return;
        }
        // Only a whole card record is trusted; anything else is asked again.
        records::DecodeReport report;
        const auto record = records::decode<CardContract>(answer, report);
        if (!record || !report.clean()) {
            log_->warn("invalid card data: {0}, guid: {1}, {2}", answer, guid, report.summary());
            dispatchFail();
            return;
        }
        std::vector<int> cards;
        model_->cardsFactory().createPlayerCardsFromContract(*record, cards);
        model_->mePokerPlayer()->setCardsValue(cards);
        log_->info("complete: {0}", *record);
        dispatchComplete(true);
    });
    responder.errorHandler = retryOnError<ActionError>(
        [this](const ActionError& error) { log_->error("error, {0}", error.toString()); });
    responder.timeOutHandler = retryOnTimeOut([this] { log_->error("time out"); });
    service_->getPlayerCards(guid, std::move(responder), 3);
}

}  // namespace qx::table
