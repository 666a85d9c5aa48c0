/*
 * Sets or clears the dealer flag on each place, so a dealer index of -1 leaves no dealer.
 */
#include "table/model/flow/UpdateGameDealerCommand.h"

namespace qx::table {

void UpdateGameDealerCommand::execute() {
    const int dealer = model_->dealerIndex();
    log_->debug("execute, dealerIndex: {0}", dealer);
    for (int i = 0; i < model_->placesCount(); ++i) {
        model_->getPlaceByIndex(i).setIsDealer(i == dealer);
    }
}

}  // namespace qx::table
