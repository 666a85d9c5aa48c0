/*
 * Gathers what the lobby view needs from the injector into one Environment, lets the view build
 * itself from it, then listens for the Back key and binds the award pushes. Lookups here tolerate
 * a missing mapping: a pointer stays null or a field keeps its default, and the optional key,
 * popup and user services are checked before use. destroy() takes back the key listener only.
 */
#include "lobby/view/LobbyViewMediator.h"

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "device/IClickFeedback.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/LobbyFormatters.h"
#include "lobby/view/LobbyView.h"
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

LobbyViewMediator::LobbyViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      keys_(injector.tryGetInstance<PriorityKeyDownEventDispatcher>()),
      popups_(injector.tryGetInstance<theme::PopupManager>()),
      user_(serverService<IUserApplicationService>(injector)) {}

LobbyViewMediator::~LobbyViewMediator() = default;

// Most services go into the Environment as raw pointers taken from temporary shared pointers. It
// therefore owns none of them, and their mappings must keep them alive for as long as the view
// uses them.
LobbyView::Environment LobbyViewMediator::environment() {
    LobbyView::Environment environment;
    // With no stage mapped the defaults of the struct stay: a width of 0 and a height of 320.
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
    environment.top.feedback = injector().tryGetInstance<device::IClickFeedback>().get();
    const locale::LocaleFormatters formatters = formattersOf(injector());
    environment.top.amounts = formatters.amounts;
    environment.top.numbers = formatters.numbers;
    // Filled after the top bar's entries because it copies the juggler, the runtime and the
    // amounts formatter from them; placed earlier, it would pick up their defaults.
    auto& webCam = environment.webCam;
    webCam.juggler = environment.top.juggler;
    webCam.tiles.runtime = environment.top.runtime;
    webCam.tiles.keys = keys_.get();
    webCam.tiles.amounts = environment.top.amounts;
    webCam.tiles.video = injector().tryGetInstance<video::VideoFrameServices>().get();
    if (auto assets = injector().tryGetInstance<LobbyAssets>()) {
        webCam.inset = assets->sideInset;
    }
    return environment;
}

void LobbyViewMediator::initialize() {
    view().initialize(environment());
    if (keys_) {
        // Registered under this, the same key by which destroy() removes it.
        keys_->addEventListener(this, [this](KeyboardEvent& event) {
            if (event.isDefaultPrevented() || !event.isBack()) {
                return;
            }
            // The first lobby popups open before the lobby reaches the stage, so they listen
            // to the key before us; an open popup takes the press, never the exit prompt.
            if (popups_ && popups_->popupsCount() > 0) {
                // Returns without preventDefault(), so the press stays unclaimed for the popup.
                return;
            }
            // Claimed even when there is no popup manager to show the prompt; the press then opens
            // nothing, and listeners that check isDefaultPrevented() pass it over.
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

// The listener captures this, so it has to be gone before the mediator is.
void LobbyViewMediator::destroy() {
    if (keys_) {
        keys_->removeEventListener(this);
    }
}

}  // namespace qx::lobby
