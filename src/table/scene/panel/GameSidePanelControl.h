#pragma once

#include "table/scene/common/ScreenKeeper.h"
#include "table/scene/panel/IGameSidePanel.h"

namespace qx::table::scene {

class GameSidePanelView;

// The game screen's drawer control drives the side drawer through this; kept by the
// control while the drawer lives (the two were built apart).
class GameSidePanelControl final : public IGameSidePanel, public ScreenKeeper {
public:
    explicit GameSidePanelControl(GameSidePanelView& panel) : panel_(panel) {}

    void onOpenDrawer() override;
    void onCloseDrawer() override;
    void delayedBlinkExitButton(double delaySeconds) override;

private:
    GameSidePanelView& panel_;
};

}  // namespace qx::table::scene
