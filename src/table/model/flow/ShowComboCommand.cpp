#include "table/model/flow/ShowComboCommand.h"

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

void ShowComboCommand::execute() {
    log_->debug("execute");
    const auto& me = model_->mePokerPlayer();
    if (!me) {
        return;
    }
    Combination combo = model_->combinationHelper().getCombination(me->cards(), model_->boardCards());
    if (!combo.isKnown()) {
        // Hidden own cards are never named as if known.
        return;
    }
    combo.sortComboCards(Combination::ASCENDING_SORT);
    raiseOnModel(*model_, PokerGameEvent::NEW_COMBINATION,
                 NewCombinationData{std::string(combo.comboNameTag()), combo.getComboCards()});
}

}  // namespace qx::table
