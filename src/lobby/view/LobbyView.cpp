#include "lobby/view/LobbyView.h"

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/exit/PopupExitGameView.h"
#include "platform/motion/Juggler.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"
#include "platform/ui/IAssetManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/IUserApplicationService.h"
#include "video/avatar/VideoFrame.h"

namespace qx::lobby {

LobbyView::LobbyView() = default;
LobbyView::~LobbyView() = default;

void LobbyView::initialize(const Environment& environment) {
    if (content_) {
        return;
    }
    const double width = environment.stageWidth;
    const double height = environment.stageHeight;
    if (environment.mainAssets) {
        auto tiles = environment.mainAssets->getTiledImage("backGroundTile");
        tiles->setSize(width, height);
        addChild(std::move(tiles));
        auto shadow =
            std::make_unique<scene::Image>(environment.mainAssets->getTexture("backGroundTileShadow"));
        shadow->setSize(width, height);
        addChild(std::move(shadow));
    }
    content_ = &addChild(std::make_unique<scene::Container>());
    GameTypeView::Environment middle = environment.middle;
    middle.stageWidth = width;
    middle.stageHeight = height;
    if (middle.lobbyAssets) {
        gameType_ = &content_->addChild(std::make_unique<GameTypeView>(height * MIDDLE_SHARE, middle));
        gameType_->setY(height * TOP_SHARE);
        TopLobbyView::Environment top = environment.top;
        top.stageHeight = height;
        top.mainAssets = environment.mainAssets;
        top.lobbyAssets = middle.lobbyAssets;
        top.locale = middle.locale;
        if (top.mainAssets) {
            top_ = &content_->addChild(std::make_unique<TopLobbyView>(width, height * TOP_SHARE, top));
        }
        if (top.mainAssets) {
            // Over the strip and the top bar, under the bottom bar; closed beyond the right edge.
            LobbyWebCamView::Environment webCam = environment.webCam;
            webCam.stageWidth = width;
            webCam.stageHeight = height;
            webCam.scaleFactor = middle.scaleFactor;
            webCam.locale = middle.locale;
            webCam.feedback = top.feedback;
            webCam.tiles.stageHeight = height;
            webCam.tiles.mainAssets = top.mainAssets;
            const double webCamHeight = height * WEB_CAM_SHARE;
            webCam_ = &content_->addChild(std::make_unique<LobbyWebCamView>(width, webCamHeight, webCam));
            webCam_->setPosition(webCam_->closedX(), (height - webCamHeight) / 2);
        }
        BottomLobbyView::Environment bottom{height, middle.lobbyAssets, middle.locale, top.feedback};
        bottom_ =
            &content_->addChild(std::make_unique<BottomLobbyView>(width, height * BOTTOM_SHARE, bottom));
        bottom_->setY(height * (TOP_SHARE + MIDDLE_SHARE));
    }
}

LobbyViewMediator::LobbyViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      keys_(injector.tryGetInstance<PriorityKeyDownEventDispatcher>()),
      popups_(injector.tryGetInstance<theme::PopupManager>()),
      user_(serverService<IUserApplicationService>(injector)) {}

LobbyViewMediator::~LobbyViewMediator() = default;

LobbyView::Environment LobbyViewMediator::environment() {
    LobbyView::Environment environment;
    if (auto stage = injector().tryGetInstance<scene::Stage>()) {
        environment.stageWidth = stage->stageWidth();
        environment.stageHeight = stage->stageHeight();
    }
    if (auto assets = injector().tryGetInstance<LobbyAssets>()) {
        environment.mainAssets = assets->main;
        environment.middle.lobbyAssets = assets->lobby;
        environment.middle.scaleFactor = assets->scaleFactor;
    }
    environment.middle.locale = injector().tryGetInstance<locale::ILocaleUtil>().get();
    environment.middle.device = injector().tryGetInstance<locale::IDeviceService>().get();
    environment.top.runtime = injector().tryGetInstance<runtime::IRuntime>().get();
    environment.top.juggler = injector().tryGetInstance<motion::Juggler>().get();
    environment.top.feedback = injector().tryGetInstance<IClickFeedback>().get();
    auto& webCam = environment.webCam;
    webCam.juggler = environment.top.juggler;
    webCam.tiles.runtime = environment.top.runtime;
    webCam.tiles.keys = keys_.get();
    webCam.tiles.video = injector().tryGetInstance<video::VideoFrameServices>().get();
    if (auto assets = injector().tryGetInstance<LobbyAssets>()) {
        webCam.inset = assets->sideInset;
    }
    return environment;
}

void LobbyViewMediator::initialize() {
    view().initialize(environment());
    if (keys_) {
        keys_->addEventListener(this, [this](KeyboardEvent& event) {
            if (event.isDefaultPrevented() || !event.isBack()) {
                return;
            }
            // The first lobby popups open before the lobby reaches the stage, so they listen
            // to the key before us; an open popup takes the press, never the exit prompt.
            if (popups_ && popups_->popupsCount() > 0) {
                return;
            }
            event.preventDefault();
            if (popups_) {
                popups_->showPopup(theme::PopupClass::of<PopupExitGameView>());
            }
        });
    }
    if (user_) {
        user_->subscribeOnMobileInstallAward();
        user_->addOfferWallAwardListener();
        user_->subscribeOnVisitBonus();
    }
}

void LobbyViewMediator::destroy() {
    if (keys_) {
        keys_->removeEventListener(this);
    }
}

}  // namespace qx::lobby
