#include "table/model/flow/RefundCardsCommand.h"

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

void RefundCardsCommand::execute() {
    log_->debug("execute");
    raiseOnModel(*model_, PokerGameEvent::REFUND_CARDS_TO_DECK);
    completeAfter(1);
}

}  // namespace qx::table
