#pragma once

namespace qx::table::scene {

// The in-game side drawer (GameSidePanelView) as its host drives it.
class IGameSidePanel {
public:
    virtual ~IGameSidePanel() = default;
    // The drawer has opened: its buttons answer taps.
    virtual void onOpenDrawer() = 0;
    // The drawer has closed: its highlight is cleared and its buttons answer nothing.
    virtual void onCloseDrawer() = 0;
    virtual void delayedBlinkExitButton(double delaySeconds) = 0;
};

}  // namespace qx::table::scene
