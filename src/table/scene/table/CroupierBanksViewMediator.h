#pragma once

#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace qx::table {
class PokerGameModel;
}

namespace qx::table::scene {

class CroupierBanksView;

// Shows the game's pots on the plate as the model announces them.
class CroupierBanksViewMediator {
public:
    explicit CroupierBanksViewMediator(CroupierBanksView& view) : view_(view) {}

    // The game of the remembered "create_game"; later games are not followed.
    void bindGame(std::shared_ptr<PokerGameModel> model);

private:
    CroupierBanksView& view_;
    std::shared_ptr<PokerGameModel> model_;
    std::vector<events::ScopedListener> listeners_;
};

}  // namespace qx::table::scene
