/*
 * Walks the seat indices from 0 up to placesCount and places each player found, skipping empty
 * seats.
 */
#include "table/model/flow/InitPlayersCommand.h"

namespace qx::table {

void InitPlayersCommand::execute() {
    log_->debug("execute");
    for (int i = 0; i < model_->placesCount(); ++i) {
        if (const auto player = model_->getPlayerByIndex(i)) {
            model_->addPlayerToPlace(player);
        }
    }
}

}  // namespace qx::table
