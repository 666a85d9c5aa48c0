/*
 * Raises a staggered event for each pot without player indexes and completes at once if there is
 * none.
 */
#include "table/model/flow/RefundPotToCroupierCommand.h"

#include "table/model/events/PokerGameEvent.h"
#include "table/model/flow/Duration.h"

namespace qx::table {

void RefundPotToCroupierCommand::execute() {
    log_->debug("execute");
    int k = 0;
    const auto pots = model_->potsModel().pots();
    for (const auto& pot : pots) {
        if (pot->playerIndexes().empty()) {
            raiseOnModel(*model_, PokerGameEvent::REFUND_POT_TO_CROUPIER,
                         RefundPotToCroupierData{Duration::REFUND_CHIPS_TO_CROUPIER * k, pot->number()});
            ++k;
        }
    }
    if (k == 0) {
        log_->debug("complete");
        dispatchComplete(true);
        return;
    }
    // Three such pots get delays of 0, 1 and 2 units, so the wait is 2 units, the delay of the
    // last.
    completeAfter(Duration::REFUND_CHIPS_TO_CROUPIER * (k - 1));
}

}  // namespace qx::table
