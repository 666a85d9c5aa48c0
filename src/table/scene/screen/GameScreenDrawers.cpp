/*
 * Builds the drawer control around a game screen and relays events both ways: the drawer's signals
 * become screen events and panel calls, and the screen's two toggle events move the drawer.
 * Everything is wired in the constructor. dispose() then takes it apart in a set order, logic
 * first, while the views still exist.
 */
#include "table/scene/screen/GameScreenDrawers.h"

#include <utility>

#include "platform/scene/Quad.h"

namespace qx::table::scene {

GameScreenDrawers::GameScreenDrawers(std::unique_ptr<NewGameView> screen, GameSidePanelParts sidePanel,
                                     const ScreenMetrics& metrics)
    : screen_(screen.get()), panel_(sidePanel.panel) {
    // The base takes ownership here and below; screen_ and panel_ were copied out beforehand and
    // stay as borrowed pointers.
    setContent(std::move(screen));
    if (sidePanel.node) {
        setLeftDrawer(std::move(sidePanel.node));
    }
    auto overlay =
        std::make_unique<qx::scene::Quad>(metrics.stageWidth, metrics.stageHeight, qx::scene::Color::rgb(0));
    overlay->setAlpha(OVERLAY_ALPHA);
    setOverlaySkin(std::move(overlay));
    setMinimumDragDistance(CLOSED_DRAG_DISTANCE);

    connections_.push_back(opened().connect([this] {
        setMinimumDragDistance(OPEN_DRAG_DISTANCE);
        // The panel is optional: without one the screen still gets its event.
        if (panel_) {
            panel_->onOpenDrawer();
        }
        screen_->raise(NewGameView::DRAWER_OPEN);
    }));
    connections_.push_back(closed().connect([this] {
        setMinimumDragDistance(CLOSED_DRAG_DISTANCE);
        if (panel_) {
            panel_->onCloseDrawer();
        }
        screen_->raise(NewGameView::DRAWER_CLOSE);
    }));
    connections_.push_back(
        beganInteraction().connect([this] { screen_->raise(NewGameView::BEGIN_INTERACTION); }));
    connections_.push_back(
        endedInteraction().connect([this] { screen_->raise(NewGameView::END_INTERACTION); }));
    listeners_.emplace_back(*screen_, NewGameView::LEFT_DRAWER_TOGGLE,
                            [this](events::Event&) { toggleLeftDrawer(); });
    listeners_.emplace_back(*screen_, NewGameView::LEFT_DRAWER_TOGGLE_WITH_BACK_BUTTON,
                            [this](events::Event&) {
                                if (panel_) {
                                    panel_->delayedBlinkExitButton(0);
                                }
                                toggleLeftDrawer();
                            });
}

GameScreenDrawers::~GameScreenDrawers() {
    dispose();
}

void GameScreenDrawers::dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so the destructor's call after an explicit dispose() does nothing.
    disposed_ = true;
    // Keepers go from last to first, each destroyed while the screen they work on is still alive.
    while (!keepers_.empty()) {
        keepers_.pop_back();
    }
    for (auto& c : connections_) {
        c.disconnect();
    }
    listeners_.clear();
    screen_->dispose();
}

}  // namespace qx::table::scene
