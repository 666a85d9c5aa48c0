#pragma once

#include <functional>
#include <memory>

#include "platform/inject/StageTree.h"
#include "platform/scene/Container.h"

namespace qx::table::scene {
class GameScreenDrawers;
}
namespace qx::lobby {
class LobbyView;
}

namespace qx::app {

class PreloaderView;
using lobby::LobbyView;

// The bottom layer: at most one preloader, one lobby and one game screen (the game
// view inside its drawer control). A new screen is added on top before the old ones
// go, so the screen is never empty.
class MainViewContainer final : public scene::Container {
public:
    MainViewContainer();
    ~MainViewContainer() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<MainViewContainer>();
    }

    void createPreloaderView();
    void createLobbyView();
    void disposePreloaderView();
    void disposeLobbyView();
    // The screen `make` builds, unless one exists.
    void createGameView(const std::function<std::unique_ptr<table::scene::GameScreenDrawers>()>& make);
    // Ends the screen's logic and rooms, then removes it.
    void disposeGameView();

    PreloaderView* preloaderView() const { return preloader_; }
    LobbyView* lobbyView() const { return lobby_; }
    table::scene::GameScreenDrawers* gameView() const { return game_; }

private:
    PreloaderView* preloader_ = nullptr;
    LobbyView* lobby_ = nullptr;
    table::scene::GameScreenDrawers* game_ = nullptr;
};

}  // namespace qx::app
