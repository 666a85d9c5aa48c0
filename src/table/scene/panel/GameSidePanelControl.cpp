/*
 * Forwards the drawer control's calls unchanged to the panel, which is held by reference and must
 * therefore outlive any call made here.
 */
#include "table/scene/panel/GameSidePanelControl.h"

#include "table/scene/panel/GameSidePanelView.h"

namespace qx::table::scene {

void GameSidePanelControl::onOpenDrawer() {
    panel_.onOpenDrawer();
}

void GameSidePanelControl::onCloseDrawer() {
    panel_.onCloseDrawer();
}

void GameSidePanelControl::delayedBlinkExitButton(double delaySeconds) {
    panel_.delayedBlinkExitButton(delaySeconds);
}

}  // namespace qx::table::scene
