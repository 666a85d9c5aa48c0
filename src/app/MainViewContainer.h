#pragma once

#include "platform/inject/StageTree.h"
#include "platform/scene/Container.h"

namespace qx::app {

class PreloaderView;
class LobbyView;

// The bottom layer: at most one preloader and one lobby. A new screen is added
// before the old ones go, so the screen is never empty.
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

    PreloaderView* preloaderView() const { return preloader_; }
    LobbyView* lobbyView() const { return lobby_; }

private:
    PreloaderView* preloader_ = nullptr;
    LobbyView* lobby_ = nullptr;
};

}  // namespace qx::app
