/*
 * Builds buttons from a list of items and flies them out in a ring over a target node. A change of
 * the items only sets a flag; validate, run from a posted task or from show, then rebuilds the
 * buttons. Ownership moves with the state: while closed, the menu holds the layer piece and the
 * buttons; show hands the buttons to the ring and the piece to the toolkit's pop-up layer, and
 * hide takes them all back. A press ends in onButton, which runs the item's callback, closes the
 * menu if asked and then dispatches an event.
 */
#include "video/avatar/AvatarMenu.h"

#include <algorithm>
#include <stdexcept>

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/lists/ListCollection.h"
#include "video/avatar/Avatar.h"
#include "video/avatar/AvatarMarketButton.h"

namespace qx::video {

AvatarMenu::AvatarMenu(ui::Toolkit& toolkit, const ui::IAssetManager& assets,
                       PriorityKeyDownEventDispatcher* keys)
    : toolkit_(toolkit), assets_(assets), keys_(keys) {
    parked_ = std::make_unique<scene::Container>();
    // Must stay the first child: show fetches it as child 0 to stretch it, and the ring added
    // after it lies above, so buttons get their touches first.
    auto& catcher = parked_->addChild(std::make_unique<scene::Quad>(1, 1, scene::Color::transparent()));
    catcher_ = catcher.touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase != scene::TouchPhase::Began) {
            return;
        }
        // Closed on the next turn: the layer piece is under this very touch.
        std::weak_ptr<char> alive = alive_;
        // The task may run after the menu is gone. The weak token expires with the menu, so the
        // captured this is used only while it is valid.
        toolkit_.runtime().post([this, alive] {
            if (!alive.expired()) {
                hide();
            }
        });
    });
    ring_ = &parked_->addChild(std::make_unique<scene::Container>());
}

AvatarMenu::~AvatarMenu() {
    // Brings the layer piece back from the toolkit and removes the tweens and the key listener, so
    // none of them outlives the menu.
    hide();
    gesture_.reset();
}

void AvatarMenu::setTarget(scene::Node* target) {
    target_ = target;
    // The target is not owned. This weak handle tells whether it still exists, and is checked
    // before target_ is used for gestures, measuring or showing.
    targetAlive_ = target ? target->lifetime() : std::weak_ptr<void>();
    attachTarget();
}

void AvatarMenu::setHandleTargetTriggered(bool value) {
    handleTriggered_ = value;
    attachTarget();
}

void AvatarMenu::attachTarget() {
    // The old gesture goes first, so a target has either the tap or the long press, and a lost
    // target has neither.
    gesture_.reset();
    if (!target_ || targetAlive_.expired()) {
        return;
    }
    if (handleTriggered_) {
        gesture_ = std::make_unique<scene::TapGesture>(*target_, toolkit_.runtime());
        gesture_->recognized().connect([this](scene::Gesture&) { show(); });
    } else {
        gesture_ = std::make_unique<scene::LongPressGesture>(*target_, toolkit_.runtime());
        gesture_->began().connect([this](scene::Gesture&) { show(); });
    }
}

void AvatarMenu::setDataProvider(std::shared_ptr<ui::ListCollection> collection) {
    collectionChanged_ = {};
    collection_ = std::move(collection);
    if (collection_) {
        collectionChanged_ = collection_->changed().connect([this] { markItemsChanged(); });
    }
    // Marked for an empty pointer too, so that the buttons of the former collection go away.
    markItemsChanged();
}

void AvatarMenu::setDataProvider(std::vector<AvatarMenuItem> items) {
    setDataProvider(ui::ListCollection::of(std::move(items)));
}

const std::vector<AvatarMenuItem>& AvatarMenu::items() const {
    static const std::vector<AvatarMenuItem> none;
    return collection_ ? collection_->vector<AvatarMenuItem>() : none;
}

void AvatarMenu::markItemsChanged() {
    // Only the first change since the last validation posts a task: three changes in one turn give
    // one rebuild. If show validates earlier, the posted task finds the flag down and does
    // nothing.
    const bool queued = itemsChanged_;
    itemsChanged_ = true;
    if (!queued) {
        std::weak_ptr<char> alive = alive_;
        toolkit_.runtime().post([this, alive] {
            if (!alive.expired()) {
                validate();
            }
        });
    }
}

// Any angle but NaN is accepted. It is read when the menu opens, so an open ring keeps its layout
// until the next show.
void AvatarMenu::setStartAngle(double radians) {
    if (std::isnan(radians)) {
        throw std::invalid_argument(NAN_ANGLE);
    }
    startAngle_ = radians;
}

void AvatarMenu::setDeltaAngle(double radians) {
    if (std::isnan(radians)) {
        throw std::invalid_argument(NAN_ANGLE);
    }
    deltaAngle_ = radians;
}

void AvatarMenu::validate() {
    if (!itemsChanged_) {
        return;
    }
    itemsChanged_ = false;
    clearButtons();
    const auto& list = items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AvatarMenuItem& item = list[i];
        std::unique_ptr<ui::Button> button;
        if (item.name == OPEN_MARKET) {
            button = std::make_unique<AvatarMarketButton>(assets_, toolkit_.juggler());
        } else {
            button = std::make_unique<ui::Button>();
        }
        if (item.styleName) {
            button->setStyleName(*item.styleName);
        }
        if (item.isEnabled) {
            button->setEnabled(*item.isEnabled);
        }
        button->setName(item.name);
        // The index is captured, not the item, so onButton reads the item from the collection as
        // it is at the press.
        buttonConnections_.emplace_back(button->triggered().connect([this, i] { onButton(i, TRIGGERED); }));
        if (item.isLongPressEnabled.value_or(false)) {
            auto press = std::make_unique<scene::LongPressGesture>(*button, toolkit_.runtime());
            if (item.longPressDuration) {
                // Seconds to whole milliseconds, with the fraction cut off: 0.75 gives 750.
                press->minPressDurationMs = static_cast<std::int64_t>(*item.longPressDuration * 1000);
            }
            press->began().connect([this, i](scene::Gesture&) { onButton(i, LONG_PRESS); });
            buttonPresses_.push_back(std::move(press));
        }
        // buttons_ keeps plain pointers in item order through opening and closing; the owning
        // pointer moves between parkedButtons_ and the ring.
        buttons_.push_back(button.get());
        parkedButtons_.push_back(std::move(button));
    }
}

void AvatarMenu::clearButtons() {
    // Hiding first returns the buttons from the ring to parkedButtons_ and stops their tweens. The
    // connections and gestures then go before the buttons they refer to.
    hide();
    buttonConnections_.clear();
    buttonPresses_.clear();
    parkedButtons_.clear();
    buttons_.clear();
}

double AvatarMenu::targetSide() const {
    if (!target_ || targetAlive_.expired()) {
        return 0;
    }
    if (const auto* avatar = dynamic_cast<const Avatar*>(target_)) {
        return std::max(avatar->fullWidth(), avatar->fullHeight());
    }
    return std::max(target_->width(), target_->height());
}

void AvatarMenu::show() {
    if (open_ || !target_ || targetAlive_.expired()) {
        return;
    }
    side_ = targetSide();
    // Applies a change whose posted task has not run yet, so the ring never opens with outdated
    // buttons.
    validate();
    if (buttons_.empty()) {
        return;
    }
    const double r = side_ / 2, centre = side_ / 2;
    auto& juggler = toolkit_.juggler();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        ui::Button& button = *buttons_[i];
        // By default the first button stands at the top and each next one 60 degrees further, so
        // six fill the circle. With a side of 100, r and centre are 50: button 0 flies from (50,
        // 25) to (50, 0), and button 1 ends near (93.3, 25).
        const double a = startAngle_ + deltaAngle_ * static_cast<double>(i);
        if (defaultButtonSize_) {
            button.setSize(*defaultButtonSize_, *defaultButtonSize_);
        }
        // NaN means that no explicit size was set; the measured size is used then.
        const double w = std::isnan(button.explicitWidth()) ? button.actualWidth() : button.explicitWidth();
        const double h =
            std::isnan(button.explicitHeight()) ? button.actualHeight() : button.explicitHeight();
        // With the pivot in the middle, the positions below are those of the button's centre.
        button.setPivot(w / 2, h / 2);
        button.setPosition(std::cos(a) * r / 2 + centre, std::sin(a) * r / 2 + centre);
        button.setAlpha(START_ALPHA);
        juggler.tween(&button, FLY_SECONDS)
            ->to(motion::props::x(button), std::cos(a) * r + centre)
            .to(motion::props::y(button), std::sin(a) * r + centre)
            .to(motion::props::alpha(button), 1)
            .ease(motion::Ease::BackOut);
        // Looked up by pointer because every erase shifts the remaining entries.
        const auto owned = std::find_if(parkedButtons_.begin(), parkedButtons_.end(),
                                        [&](const auto& node) { return node.get() == &button; });
        ring_->addChild(std::move(*owned));
        parkedButtons_.erase(owned);
    }

    // The ring stands over the target, centre on centre, at the target's scale.
    scene::Container& layer = toolkit_.popupLayer();
    const scene::Matrix toLayer = target_->transformationTo(&layer);
    double width = target_->width(), height = target_->height();
    if (const auto* avatar = dynamic_cast<const Avatar*>(target_)) {
        width = avatar->fullWidth();
        height = avatar->fullHeight();
    }
    const scene::Point middle = toLayer.map({width / 2, height / 2});
    // The length of the target's x axis as seen in the layer, so rotation does not change it: a =
    // 0.6 and b = 0.8 give 1.
    const double scale = std::hypot(toLayer.a, toLayer.b);
    ring_->setScale(scale);
    // For a middle of (300, 200), a side of 100 and a scale of 2, the ring's corner goes to (200,
    // 100).
    ring_->setPosition(middle.x - centre * scale, middle.y - centre * scale);
    auto* catcher = parked_->childAt(0);
    // Stretched at each opening, so the catcher fits the stage's current size.
    catcher->setWidth(toolkit_.stage().stageWidth());
    catcher->setHeight(toolkit_.stage().stageHeight());
    // Taken before the move empties parked_. As open_ it marks the menu as open and names the
    // piece that hide removes.
    scene::Container* piece = parked_.get();
    toolkit_.addPopup(std::move(parked_));
    open_ = piece;

    if (keys_) {
        keys_->addEventListener(this, [this](KeyboardEvent& e) {
            // A key press already handled elsewhere is left alone; one used here is marked handled
            // in turn.
            if (e.isDefaultPrevented() || !e.isBack()) {
                return;
            }
            e.preventDefault();
            hide();
        });
    }
}

void AvatarMenu::hide() {
    if (!open_) {
        return;
    }
    if (keys_) {
        keys_->removeEventListener(this);
    }
    auto& juggler = toolkit_.juggler();
    for (ui::Button* button : buttons_) {
        // Stopped before the button leaves the ring, so a half-finished flight cannot move or fade
        // a parked button.
        juggler.killTweensOf(button);
        if (auto node = ring_->removeChild(*button)) {
            parkedButtons_.push_back(std::move(node));
        }
    }
    auto piece = toolkit_.removePopup(*open_);
    // The layer returns a plain node; the cast holds because open_ was taken from parked_, which
    // is a container.
    parked_.reset(static_cast<scene::Container*>(piece.release()));
    open_ = nullptr;
}

void AvatarMenu::press(std::size_t index, const char* type) {
    onButton(index, type);
}

void AvatarMenu::onButton(std::size_t index, const char* type) {
    const auto& list = items();
    // The collection may have shrunk since the buttons were built, so the index is checked against
    // the current list.
    if (list.empty() || buttons_.empty() || index >= list.size()) {
        return;
    }
    // A copy: the callback or a listener may replace the items.
    const AvatarMenuItem item = list[index];
    const auto& callback = std::string(type) == TRIGGERED ? item.triggered : item.longPress;
    if (callback) {
        callback(item);
    }
    // The item's own setting wins: false keeps the menu open even when the menu's closeOnSelf is
    // true.
    if (item.closeOnSelf.value_or(closeOnSelf)) {
        hide();
    }
    // Sent after closing, so listeners find the menu already closed if it was to close. The event
    // only points to the local copy, so a listener must copy the item to keep it.
    AvatarMenuEvent event(type, item);
    dispatchEvent(event);
}

}  // namespace qx::video
