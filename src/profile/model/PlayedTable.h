#pragma once

#include <optional>

#include "platform/events/ListenerGroup.h"

namespace qx::profile {

// The table the player plays at, for the profile's views: taken from each new game,
// let go when he leaves it.
class PlayedTable {
public:
    // "createGame"'s game, when it carries one; from then the bus's "leaveGame" lets it go.
    void onCreateGame(events::Event& created, events::IEventDispatcher& bus);
    // No "leaveGame" is heard any more; the table stays as it was.
    void stopListening() { leaveGame_.clear(); }
    std::optional<int> id() const { return id_; }

private:
    events::ListenerGroup leaveGame_;
    std::optional<int> id_;
};

}  // namespace qx::profile
