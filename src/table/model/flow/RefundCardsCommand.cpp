#include "table/model/flow/RefundCardsCommand.h"

#include "table/model/events/PokerGameEvent.h"
#include "table/model/flow/Duration.h"

namespace qx::table {

void RefundCardsCommand::execute() {
    log_->debug("execute");
    raiseOnModel(*model_, PokerGameEvent::REFUND_CARDS_TO_DECK);
    // Done when the seats' cards have flown back to the deck.
    completeAfter(Duration::CARD_FLY_FROM_PLAYER_TO_DECK);
}

}  // namespace qx::table
