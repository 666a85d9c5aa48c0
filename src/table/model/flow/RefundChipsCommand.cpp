/*
 * Tells the view to return the refunded chips to one seat, and does nothing when that seat is
 * unreadable, out of range or not busy.
 */
#include "table/model/flow/RefundChipsCommand.h"

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

RefundChipsCommand::RefundChipsCommand(inject::Injector& injector)
    : TableStep(injector), refund_(injector.getInstance<PotContract>("refund")) {}

void RefundChipsCommand::execute() {
    log_->debug("Refund: {0}", *refund_);
    // This temporary PotModel only turns the record's playerIndexes into a list of seat texts, of
    // which the first is used.
    const PotModel indexes(0, 0, false, refund_->playerIndexes, 0);
    if (indexes.playerIndexes().empty()) {
        return;
    }
    int index = -1;
    try {
        std::size_t used = 0;
        index = std::stoi(indexes.playerIndexes().front(), &used);
    } catch (const std::exception&) {
        return;
    }
    if (index < 0 || index >= model_->placesCount()) {
        return;
    }
    if (model_->getPlaceByIndex(index).isBusy()) {
        raiseOnModel(*model_, PokerGameEvent::REFUND_CHIPS, RefundChipsData{index, *refund_});
    }
}

}  // namespace qx::table
