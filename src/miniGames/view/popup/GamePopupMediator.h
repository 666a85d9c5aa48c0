#pragma once

#include <memory>

#include "miniGames/view/popup/GamePopup.h"
#include "platform/inject/Mediator.h"

namespace qx::miniGames {

struct MiniGamesServices;

// Chooses the page to open (the opener's, else the one the player last chose by a tab,
// else "cards"), hands the table's blind to the games and closes the popup from its header.
class GamePopupMediator final : public inject::ViewMediator<GamePopup> {
public:
    explicit GamePopupMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<MiniGamesServices> s_;
};

}  // namespace qx::miniGames
