/*
 * Builds the lobby screen in one pass: the background first, then a content group with the bands.
 * Later children lie over earlier ones, so the order of the addChild() calls decides what covers
 * what. Without main assets there is no background, top bar or web cam panel; without lobby assets
 * there are no bands at all. The members point to children that the display tree owns.
 */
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
    // content_ doubles as the mark that the view is built; without this check a second call would
    // stack another background and set of bands on the first.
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
    // Works on a copy, so that the stage's size replaces whatever size the band's own settings
    // carried.
    GameTypeView::Environment middle = environment.middle;
    middle.stageWidth = width;
    middle.stageHeight = height;
    if (middle.lobbyAssets) {
        // On a stage 320 high the middle band is 192 high and starts at 64, just below the top
        // bar; the bottom bar takes the last 64 from 256 on.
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
            // Slightly taller than the middle band: at a height of 320 it is 207.36 high and
            // starts at 56.32, so it reaches 7.68 over the top bar and as far under the bottom
            // bar.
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

}  // namespace qx::lobby
