#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "table/model/players/IPokerUserService.h"

namespace qx::table {
class PokerGameModel;
}

namespace qx::table::scene {

class BoardCardsComponent;

// Keeps the board in step with the game: deals what the model lays, outlines the own
// combination while the player holds cards (and the "combo_on" setting allows), and
// tells the model when an animated deal has landed.
class BoardCardsComponentMediator {
public:
    static constexpr int ACTION_FOLD = 2;
    static constexpr int ACTION_MUCK = 6;

    struct Services {
        // The stored "combo_on" flag (true when never set).
        std::function<bool()> comboOn;
        const table::IPokerUserService* users = nullptr;
    };

    BoardCardsComponentMediator(BoardCardsComponent& view, Services services);
    ~BoardCardsComponentMediator();

    // The game of the remembered "create_game" (the first one only).
    void bindGame(std::shared_ptr<PokerGameModel> model);
    // "on_combo_on_setting_change".
    void applySetting();

private:
    void putCards(bool animate);
    bool isOwn(const std::string& globalUserId) const;

    BoardCardsComponent& view_;
    Services services_;
    std::shared_ptr<PokerGameModel> model_;
    std::vector<events::ScopedListener> listeners_;
    events::ScopedListener viewDone_;
    bool followsCombinations_ = false;
};

}  // namespace qx::table::scene
