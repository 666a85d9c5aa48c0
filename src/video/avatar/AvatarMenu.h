#pragma once

#include <sigc++/connection.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/scene/Container.h"
#include "platform/ui/UiFwd.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
}
namespace qx::scene {
class Gesture;
class Node;
}  // namespace qx::scene

namespace qx::video {

// One action of the menu; the optional fields are copied onto its button when set.
struct AvatarMenuItem {
    std::string name;
    std::optional<std::string> styleName;
    std::optional<bool> isEnabled;
    std::optional<bool> isLongPressEnabled;
    // Seconds; the toolkit's default when unset.
    std::optional<double> longPressDuration;
    // Overrides the menu's closeOnSelf for this item.
    std::optional<bool> closeOnSelf;
    std::function<void(const AvatarMenuItem&)> triggered;
    std::function<void(const AvatarMenuItem&)> longPress;
};

// "triggered" or "longPress" of the menu, with the chosen item.
class AvatarMenuEvent : public events::Event {
public:
    AvatarMenuEvent(std::string type, const AvatarMenuItem& item) : Event(std::move(type)), item_(&item) {}
    const AvatarMenuItem& item() const { return *item_; }

private:
    const AvatarMenuItem* item_;
};

// A ring of round buttons that flies out around a target when it is tapped (or long
// pressed), one button per item, from startAngle clockwise every deltaAngle. Open, it
// stands on the toolkit's pop-up layer over the target; a touch beside the buttons or
// the back key closes it. The buttons are rebuilt at the first validation after the
// items change, and kept while the menu opens and closes.
class AvatarMenu : public events::EventDispatcher {
public:
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* LONG_PRESS = "longPress";
    static constexpr const char* NAN_ANGLE = "Value can'nt be NaN";
    static constexpr const char* OPEN_MARKET = "openMarket";
    static constexpr double FLY_SECONDS = 0.2;
    static constexpr double START_ALPHA = 0.1;

    AvatarMenu(ui::Toolkit& toolkit, const ui::IAssetManager& assets, PriorityKeyDownEventDispatcher* keys);
    ~AvatarMenu() override;
    AvatarMenu(const AvatarMenu&) = delete;
    AvatarMenu& operator=(const AvatarMenu&) = delete;

    scene::Node* target() const { return target_; }
    void setTarget(scene::Node* target);
    bool handleTargetTriggered() const { return handleTriggered_; }
    void setHandleTargetTriggered(bool value);
    bool handleTargetLongPress() const { return !handleTriggered_; }
    void setHandleTargetLongPress(bool value) { setHandleTargetTriggered(!value); }

    // A collection of AvatarMenuItem, or none. Setting it, and every change of it,
    // marks the items changed: the next validation (on the next turn, or at show)
    // closes an open menu and makes the buttons again.
    const std::shared_ptr<ui::ListCollection>& dataProvider() const { return collection_; }
    void setDataProvider(std::shared_ptr<ui::ListCollection> collection);
    // The same, over a new collection of these items.
    void setDataProvider(std::vector<AvatarMenuItem> items);
    // The collection's items (none without one).
    const std::vector<AvatarMenuItem>& items() const;
    double startAngle() const { return startAngle_; }
    void setStartAngle(double radians);
    double deltaAngle() const { return deltaAngle_; }
    void setDeltaAngle(double radians);
    std::optional<double> defaultButtonSize() const { return defaultButtonSize_; }
    void setDefaultButtonSize(std::optional<double> size) { defaultButtonSize_ = size; }
    bool closeOnSelf = true;

    // Rebuilds the buttons when the items changed.
    void validate();
    void show();
    void hide();
    bool isOpen() const { return open_ != nullptr; }
    // The ring's side of the last opening.
    double side() const { return side_; }
    // The buttons, in item order (on the ring while open).
    const std::vector<ui::Button*>& buttons() const { return buttons_; }
    // The layer piece that holds the ring while open.
    scene::Container* ring() const { return ring_; }
    // Presses a button as a tap would (for the owner's tests and the keyboard).
    void press(std::size_t index, const char* type = TRIGGERED);

private:
    void attachTarget();
    void markItemsChanged();
    void clearButtons();
    void onButton(std::size_t index, const char* type);
    double targetSide() const;

    ui::Toolkit& toolkit_;
    const ui::IAssetManager& assets_;
    PriorityKeyDownEventDispatcher* keys_;
    scene::Node* target_ = nullptr;
    std::weak_ptr<void> targetAlive_;
    std::unique_ptr<scene::Gesture> gesture_;
    bool handleTriggered_ = true;
    std::shared_ptr<ui::ListCollection> collection_;
    inject::ScopedConnection collectionChanged_;
    bool itemsChanged_ = false;
    double startAngle_ = -M_PI / 2;
    double deltaAngle_ = M_PI / 3;
    std::optional<double> defaultButtonSize_;
    std::vector<ui::Button*> buttons_;
    // The layer piece: a catcher of touches beside the ring, and the ring. Parked here
    // while the menu is closed.
    std::unique_ptr<scene::Container> parked_;
    scene::Container* open_ = nullptr;
    scene::Container* ring_ = nullptr;
    std::vector<std::unique_ptr<scene::Node>> parkedButtons_;
    std::vector<inject::ScopedConnection> buttonConnections_;
    // Long presses of the buttons whose items enable them.
    std::vector<std::unique_ptr<scene::Gesture>> buttonPresses_;
    inject::ScopedConnection catcher_;
    double side_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace qx::video
