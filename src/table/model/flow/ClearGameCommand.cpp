/*
 * Clears the hand in the table model with the AfterGame variant.
 */
#include "table/model/flow/ClearGameCommand.h"

namespace qx::table {

void ClearGameCommand::execute() {
    log_->debug("execute");
    model_->clearHand(PokerGameModel::HandClear::AfterGame);
}

}  // namespace qx::table
