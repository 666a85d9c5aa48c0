#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <vector>

#include "platform/ui/controls/Drawers.h"
#include "table/scene/panel/IGameSidePanel.h"
#include "table/scene/screen/GameRoom.h"
#include "table/scene/screen/NewGameView.h"

namespace qx::table::scene {

// The side drawer's display and its control, as whoever builds it hands them over.
struct GameSidePanelParts {
    std::unique_ptr<qx::scene::Node> node;
    IGameSidePanel* panel = nullptr;
};

// The drawer control of the table: the game screen as its content, the side drawer
// sliding in over it from the left edge with a half-dark overlay. It tells both sides
// when the drawer opens and closes and while it is dragged, toggles on the screen's
// drawer button, and on the screen's Back lights the drawer's exit button first.
class GameScreenDrawers final : public ui::Drawers {
public:
    static constexpr double OVERLAY_ALPHA = 0.5;
    // Inches: an open drawer cannot be dragged; a closed one follows a short drag.
    static constexpr double OPEN_DRAG_DISTANCE = 1000;
    static constexpr double CLOSED_DRAG_DISTANCE = 0.04;

    GameScreenDrawers(std::unique_ptr<NewGameView> screen, GameSidePanelParts sidePanel,
                      const ScreenMetrics& metrics);
    ~GameScreenDrawers() override;

    NewGameView& screen() const { return *screen_; }
    // Logic that goes before the views: the screen's and the drawer's mediators.
    void keep(std::unique_ptr<ScreenKeeper> keeper) { keepers_.push_back(std::move(keeper)); }
    // Ends the logic and the screen's rooms; the views go with the control.
    void dispose();

private:
    NewGameView* screen_ = nullptr;
    IGameSidePanel* panel_ = nullptr;
    std::vector<std::unique_ptr<ScreenKeeper>> keepers_;
    std::vector<sigc::connection> connections_;
    std::vector<events::ScopedListener> listeners_;
    bool disposed_ = false;
};

}  // namespace qx::table::scene
