#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/motion/Tween.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
}
namespace qx::scene {
class Quad;
}

namespace qx::table::scene {

// What the drawer is made with.
struct GameSidePanelEnvironment {
    const ui::IAssetManager* assets = nullptr;
    // The back key while the exit button is lit (none: the key is never taken).
    PriorityKeyDownEventDispatcher* keys = nullptr;
    // The locale text of a key.
    std::function<std::string(const std::string& key)> text;
    double stageHeight = 320;
    // The side indent of a long iPhone; 0 elsewhere.
    double longIPhoneIndent = 0;
};

// The in-game side drawer: six buttons stacked on the table's felt, the left drawer of
// the game screen's drawer control. The buttons raise their events only while the drawer
// is open; the lit exit button also takes the back key.
class GameSidePanelView : public ui::LayoutGroup, public events::EventDispatcher {
public:
    static constexpr const char* ON_BUTTON_EXIT = "on_button_exit_triggered";
    static constexpr const char* ON_BUTTON_LEAVE = "on_button_leave_triggered";
    static constexpr const char* ON_BUTTON_AWAY = "on_button_away_triggered";
    static constexpr const char* ON_BUTTON_MARKET = "on_button_market_triggered";
    static constexpr const char* ON_BUTTON_REBUY = "on_button_rebuy_triggered";
    static constexpr const char* ON_BUTTON_SETTINGS = "on_button_settings_triggered";

    static constexpr double EXIT_BUTTON_BLINK_UP_DURATION = 0.5;
    static constexpr double EXIT_BUTTON_BLINK_MAX_ALPHA = 0.3;
    static constexpr double WIDTH_SHP = 25;
    static constexpr double GLOW_WIDTH_SHP = 5;
    static constexpr double GLOW_INSET_SHP = 0.5;
    static constexpr double BUTTONS_TOP = 10;
    static constexpr double BUTTONS_GAP_SHP = 3;

    enum Item { Exit, Leave, Away, Market, Rebuy, Settings, ItemCount };

    explicit GameSidePanelView(GameSidePanelEnvironment environment);
    ~GameSidePanelView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<GameSidePanelView>();
    }

    // The container's notices of its drawer control.
    void onOpenDrawer();
    void onCloseDrawer();

    void delayedBlinkExitButton(double delaySeconds = 0);
    void clearBlinkExitButtonTween();
    void updateLocale();

    void enabledLeaveButton() { button(Leave).setEnabled(true); }
    void disabledLeaveButton() { button(Leave).setEnabled(false); }
    void enabledAwayButton() { button(Away).setEnabled(true); }
    void disabledAwayButton() { button(Away).setEnabled(false); }
    void enabledRebuyButton() { button(Rebuy).setEnabled(true); }
    void disabledRebuyButton() { button(Rebuy).setEnabled(false); }

    // Opens or closes the drawer this panel is the left drawer of (nothing elsewhere).
    void toggleDrawer();
    // Releasing the display does what closing does.
    void dispose();

    double panelWidth() const { return width_; }
    ui::Button& button(Item item) const { return *buttons_[item]; }
    bool isOpen() const { return open_; }
    // The exit highlight, once made.
    const qx::scene::Quad* exitHighlight() const { return highlight_; }
    bool listensToBackKey() const { return listening_; }

private:
    void raise(Item item);
    void ensureHighlight();

    GameSidePanelEnvironment env_;
    double width_ = 0;
    std::array<ui::Button*, ItemCount> buttons_{};
    qx::scene::Quad* highlight_ = nullptr;
    std::shared_ptr<motion::Tween> blink_;
    bool open_ = false;
    bool listening_ = false;
};

}  // namespace qx::table::scene
