/*
 * Stores the model before announcing it, so listeners already find the new one; null or the same
 * model announces nothing.
 */
#include "table/model/flow/PokerGameModelWrapper.h"

#include "table/model/events/TableEvents.h"

namespace qx::table {

void PokerGameModelWrapper::setPokerGameModel(PokerGameModelPtr model) {
    if (model == pokerGameModel_) {
        return;
    }
    pokerGameModel_ = std::move(model);
    if (pokerGameModel_) {
        GameEvent event{std::string(GameEvent::INIT_NEW_GAME)};
        eventDispatcher().dispatchEvent(event);
    }
}

}  // namespace qx::table
