#include "table/model/flow/CollectBetsCommand.h"

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

void CollectBetsCommand::execute() {
    log_->debug("execute");
    raiseOnModel(*model_, PokerGameEvent::COLLECT_BETS);
    completeAfter(1);
}

}  // namespace qx::table
