#include "table/model/flow/CollectBetsCommand.h"

#include "table/model/events/PokerGameEvent.h"
#include "table/model/flow/Duration.h"

namespace qx::table {

void CollectBetsCommand::execute() {
    log_->debug("execute");
    raiseOnModel(*model_, PokerGameEvent::COLLECT_BETS);
    // Done when the seats' bets have flown to the croupier.
    completeAfter(Duration::CHIP_FLY_FROM_PLAYER_TO_CROUPIER);
}

}  // namespace qx::table
