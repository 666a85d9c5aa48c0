/*
 * Updates the board model from the game's cards, then raises the event that has them drawn.
 * Without animation the step completes at once; with it, completion waits for the answer event on
 * the same model.
 */
#include "table/model/flow/PutBoardCardsCommand.h"

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

PutBoardCardsCommand::PutBoardCardsCommand(inject::Injector& injector)
    : AsyncTableStep(injector), animate_(*injector.getInstance<bool>("animate")) {}

void PutBoardCardsCommand::execute() {
    model_->updateBoardCards(model_->game().cards());
    log_->debug("cards: {0}", model_->boardModel().cardsCount());
    if (!animate_) {
        raiseOnModel(*model_, PokerGameEvent::PUT_BOARD_CARDS, PutBoardCardsData{false});
        log_->debug("complete");
        dispatchComplete(true);
        return;
    }
    // Subscribed before the event is raised, because an answer sent during the raise would
    // otherwise be missed.
    answer_ = model_->addEventListener(
        GameEvent::ON_PUT_BOARD_CARDS_COMPLETE, guarded([this](events::Event&) {
            model_->removeEventListener(GameEvent::ON_PUT_BOARD_CARDS_COMPLETE, answer_);
            answer_ = 0;
            log_->debug("complete");
            dispatchComplete(true);
        }));
    raiseOnModel(*model_, PokerGameEvent::PUT_BOARD_CARDS, PutBoardCardsData{true});
}

void PutBoardCardsCommand::cancel() {
    // Without this removal a late answer could still reach a cancelled step.
    if (answer_ != 0) {
        model_->removeEventListener(GameEvent::ON_PUT_BOARD_CARDS_COMPLETE, answer_);
        answer_ = 0;
    }
    AsyncTableStep::cancel();
}

}  // namespace qx::table
