#include "table/model/flow/ShowComboCommand.h"

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

void ShowComboCommand::execute() {
    log_->debug("execute");
    if (!model_->mePokerPlayer()) {
        return;
    }
    // Hidden own cards are never named as if known.
    if (auto combo = model_->ownCombination()) {
        raiseOnModel(*model_, PokerGameEvent::NEW_COMBINATION, std::move(*combo));
    }
}

}  // namespace qx::table
