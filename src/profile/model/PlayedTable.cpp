#include "profile/model/PlayedTable.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::profile {

void PlayedTable::onCreateGame(events::Event& created, events::IEventDispatcher& bus) {
    const auto* game = dataOf<table::PokerGameModelPtr>(created);
    if (!game || !*game) {
        return;
    }
    id_ = (*game)->tableId();
    // The table left is no reason to refuse a join any more.
    leaveGame_.clear();
    leaveGame_.add(bus, ApplicationEvent::LEAVE_GAME, [this](events::Event&) {
        id_.reset();
        leaveGame_.clear();
    });
}

}  // namespace qx::profile
