/*
 * Waits until the lobby's play-now button can be reached, then sends a touch through its centre. A
 * poll that finds the button missing, a transition, an error view or a popup clears freeSince_, so
 * the wait starts over and has to pass without a break.
 */
#include "app/root/PlayNowTap.h"

#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "lobby/view/LobbyView.h"
#include "lobby/view/middle/GameTypeView.h"
#include "platform/scene/Stage.h"
#include "theme/popups/PopupManager.h"

namespace qx::app {

bool PlayNowTap::poll(ApplicationContext& context, scene::Stage& stage, std::int64_t now) {
    auto* main = context.sceneRoot().mainViewContainer();
    auto* lobby = main ? main->lobbyView() : nullptr;
    auto* strip = lobby && lobby->isOnStage() ? lobby->gameTypeView() : nullptr;
    auto* button = strip ? strip->buttonFor(lobby::GameTypeButton::PLAY_NOW_ICON) : nullptr;
    // The button's x stays at 0 or below until the strip has been laid out.
    if (!button || button->x() <= 0 || context.sceneRoot().transitionView() != nullptr ||
        context.sceneRoot().errorView() != nullptr) {
        freeSince_ = -1;
        return false;
    }
    const auto popups = context.context().injector().tryGetInstance<theme::PopupManager>();
    if (popups && popups->popupsCount() > 0) {
        popups->closeAll();
        freeSince_ = -1;
        return false;
    }
    if (freeSince_ < 0) {
        freeSince_ = now;
    }
    // If the lobby is first found free at 1000, polls before 1600 return false and the first one
    // from 1600 on taps.
    if (now - freeSince_ < SETTLE_MS) {
        return false;
    }
    const auto box = button->bounds(nullptr);
    const scene::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    stage.processTouch(1, scene::TouchPhase::Began, centre, now);
    stage.processTouch(1, scene::TouchPhase::Ended, centre, now);
    return true;
}

}  // namespace qx::app
