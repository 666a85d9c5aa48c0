/*
 * Clears the hand in the table model with the BeforeGame variant.
 */
#include "table/model/flow/ClearBeforeStartGameCommand.h"

namespace qx::table {

void ClearBeforeStartGameCommand::execute() {
    log_->debug("execute");
    model_->clearHand(PokerGameModel::HandClear::BeforeGame);
}

}  // namespace qx::table
