/*
 * Follows one finger's pan on the target, moves the slide node along the chosen axis and turns its
 * position into an edge word. The inner gesture's began, changed and ended signals drive onBegan,
 * onChanged and onEnded. beginLocation_ marks an accepted pan: onBegan fills it, stopPanning
 * clears it, and end or resize handling does nothing without it. dispose drops the gesture itself,
 * so most methods test pan_ first.
 */
#include "platform/ui/controls/PanGestureSlider.h"

#include <cmath>

#include "platform/scene/Stage.h"

namespace qx::ui {

EdgePanGesture::EdgePanGesture(scene::Node& target, runtime::IRuntime& runtime)
    : PanGesture(target, runtime) {
    touchBegan().connect([this](scene::Gesture&) {
        // Looked up at each touch, so the callback may be set after construction; the test matters
        // because calling an empty std::function throws.
        if (gestureBeginTouchCallback) {
            gestureBeginTouchCallback(*this);
        }
    });
}

PanGestureSlider::PanGestureSlider(scene::Node& target, runtime::IRuntime& runtime)
    : pan_(std::make_unique<scene::PanGesture>(target, runtime)), target_(&target) {
    pan_->minTouches = 1;
    pan_->began().connect([this](scene::Gesture&) { onBegan(); });
    pan_->changed().connect([this](scene::Gesture&) { onChanged(); });
    pan_->ended().connect([this](scene::Gesture&) { onEnded(); });
}

PanGestureSlider::~PanGestureSlider() {
    dispose();
}

void PanGestureSlider::setSlop(double slop) {
    if (pan_) {
        pan_->slop = slop;
    }
}
PanGestureSlider::Direction PanGestureSlider::direction() const {
    return pan_ ? pan_->direction : Direction::Any;
}
void PanGestureSlider::setDirection(Direction direction) {
    if (pan_) {
        pan_->direction = direction;
    }
}
bool PanGestureSlider::enabled() const {
    return pan_ && pan_->enabled();
}
void PanGestureSlider::setEnabled(bool enabled) {
    if (pan_) {
        pan_->setEnabled(enabled);
    }
}

void PanGestureSlider::setTargetSlide(scene::Node* node) {
    if (node == slide_) {
        return;
    }
    // The pan is dropped before slide_ changes, so one pan never moves two nodes.
    reset();
    slideGone_.disconnect();
    slide_ = node;
    if (slide_) {
        // The node is not owned here; clearing the pointer when it is destroyed makes word()
        // answer empty and stops onChanged from moving it.
        slideGone_ = slide_->destroying().connect([this] { slide_ = nullptr; });
    }
}

double PanGestureSlider::contentScaleFactor() const {
    const double f = target_ && target_->stage() ? target_->stage()->contentScaleFactor() : 1;
    // Falling back to 1 keeps the division in onChanged valid when there is no stage.
    return f > 0 ? f : 1;
}

double PanGestureSlider::gestureOffset() const {
    if (!beginLocation_ || !pan_) {
        return 0;
    }
    const scene::Point offset = pan_->offset();
    return (pan_->direction == Direction::Horizontal ? offset.x : offset.y) * contentScaleFactor();
}

void PanGestureSlider::reset() {
    if (pan_) {
        pan_->reset();
    }
    stopPanning();
}

void PanGestureSlider::dispose() {
    // sigc++ does not track a lambda's captured this, so both connections are cut by hand.
    // Repeating dispose is harmless.
    stopPanning();
    slideGone_.disconnect();
    slide_ = nullptr;
    pan_.reset();
    target_ = nullptr;
}

bool PanGestureSlider::handleCustomHitTest(scene::Point point) const {
    return !customHitTest || customHitTest(point);
}

void PanGestureSlider::onBegan() {
    if (!handleCustomHitTest(pan_->location())) {
        pan_->reset();
        return;
    }
    beginLocation_ = pan_->location();
    stage_ = target_->stage();
    if (stage_) {
        landscape_ = stage_->viewportWidth() >= stage_->viewportHeight();
        resized_ = stage_->resized().connect([this] { onResized(); });
    }
    began_.emit();
}

void PanGestureSlider::onChanged() {
    const Direction d = pan_->direction;
    if (slide_ && (d == Direction::Horizontal || d == Direction::Vertical)) {
        // Half the finger's offset, in stage units.
        const double drag = gestureOffset() * 0.5 / contentScaleFactor();
        d == Direction::Horizontal ? slide_->setX(drag) : slide_->setY(drag);
    }
    if (d == Direction::Horizontal || d == Direction::Vertical) {
        changed_.emit(word());
    }
}

void PanGestureSlider::onEnded() {
    if (!beginLocation_) {
        return;
    }
    // The state is cleared before the signal goes out, so a listener finds no pan running. The
    // word stays valid because it views a static constant.
    const std::string_view w = word();
    stopPanning();
    const Direction d = pan_ ? pan_->direction : Direction::Any;
    if (d == Direction::Horizontal || d == Direction::Vertical) {
        ended_.emit(w);
    }
}

void PanGestureSlider::onResized() {
    if (!beginLocation_ || !stage_) {
        return;
    }
    const bool landscape = stage_->viewportWidth() >= stage_->viewportHeight();
    if (landscape == landscape_) {
        return;  // a resize, not a turn
    }
    // reset() is silent, so the empty word is sent here to tell listeners that the turn ended the
    // pan.
    reset();
    ended_.emit({});
}

void PanGestureSlider::stopPanning() {
    resized_.disconnect();
    stage_ = nullptr;
    beginLocation_.reset();
}

std::string_view PanGestureSlider::word() const {
    if (!slide_ || !pan_) {
        return {};
    }
    const scene::Rect b = slide_->bounds(nullptr);
    const bool horizontal = pan_->direction == Direction::Horizontal;
    const double at = horizontal ? b.x : b.y;
    // A width of 400 and a part of 0.15 give a limit of 60: 61 reports RIGHT, -61 reports LEFT,
    // and 60 exactly reports nothing.
    const double limit = (horizontal ? slideBounds_.width : slideBounds_.height) * dragBoundsPart_;
    if (at > limit) {
        return horizontal ? PanGestureRelativePosition::RIGHT : PanGestureRelativePosition::BOTTOM;
    }
    if (at < 0 && std::abs(at) > limit) {
        return horizontal ? PanGestureRelativePosition::LEFT : PanGestureRelativePosition::TOP;
    }
    return {};
}

}  // namespace qx::ui
