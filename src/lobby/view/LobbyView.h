#pragma once

#include <memory>

#include "lobby/view/bottom/BottomLobbyView.h"
#include "lobby/view/middle/GameTypeView.h"
#include "lobby/view/middle/LobbyWebCamView.h"
#include "lobby/view/top/TopLobbyView.h"
#include "platform/inject/Mediator.h"
#include "platform/scene/Container.h"

namespace qx {
class IUserApplicationService;
class PriorityKeyDownEventDispatcher;
}  // namespace qx
namespace qx::scene {
class Image;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::lobby {

// The lobby screen, made anew for every lobby: the tiled felt and its shadow over the
// whole stage, then the bands in a content group of the stage's size. Made without
// arguments by the main view container; its mediator hands it the textures and sizes.
class LobbyView final : public scene::Container {
public:
    static constexpr double TOP_SHARE = 0.2;
    static constexpr double MIDDLE_SHARE = 0.6;
    static constexpr double BOTTOM_SHARE = 0.2;
    static constexpr double WEB_CAM_SHARE = MIDDLE_SHARE * 1.08;

    struct Environment {
        double stageWidth = 0;
        double stageHeight = 320;
        const ui::IAssetManager* mainAssets = nullptr;
        GameTypeView::Environment middle;
        TopLobbyView::Environment top;
        LobbyWebCamView::Environment webCam;
    };

    LobbyView();
    ~LobbyView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<LobbyView>(); }

    // Builds the background and the bands; once, by the mediator.
    void initialize(const Environment& environment);
    bool isInitialized() const { return content_ != nullptr; }

    scene::Container* content() const { return content_; }
    GameTypeView* gameTypeView() const { return gameType_; }
    TopLobbyView* topLobbyView() const { return top_; }
    BottomLobbyView* bottomLobbyView() const { return bottom_; }
    LobbyWebCamView* webCamView() const { return webCam_; }

private:
    scene::Container* content_ = nullptr;
    TopLobbyView* top_ = nullptr;
    BottomLobbyView* bottom_ = nullptr;
    GameTypeView* gameType_ = nullptr;
    LobbyWebCamView* webCam_ = nullptr;
};

}  // namespace qx::lobby
