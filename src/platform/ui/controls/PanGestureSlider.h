#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/scene/Gestures.h"
#include "platform/scene/Node.h"

namespace qx::ui {

// The words a PanGestureSlider reports.
struct PanGestureRelativePosition {
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view RIGHT = "right";
    static constexpr std::string_view BOTTOM = "bottom";
    static constexpr std::string_view LEFT = "left";
};

// A pan gesture whose callback also hears every touch that begins on its target.
class EdgePanGesture : public scene::PanGesture {
public:
    EdgePanGesture(scene::Node& target, runtime::IRuntime& runtime);
    std::function<void(EdgePanGesture&)> gestureBeginTouchCallback;
};

// Drags a node along one axis with the finger (half the finger's offset, in stage
// units) and reports whether it has gone past an edge by more than dragBoundsPart of
// the slide bounds' length: a direction word, or an empty word for none. The node
// is expected to rest at 0 between pans; the listener moves it back.
class PanGestureSlider : public sigc::trackable {
public:
    using Direction = scene::PanGesture::Direction;

    PanGestureSlider(scene::Node& target, runtime::IRuntime& runtime);
    virtual ~PanGestureSlider();
    PanGestureSlider(const PanGestureSlider&) = delete;
    PanGestureSlider& operator=(const PanGestureSlider&) = delete;

    void setSlop(double slop);
    Direction direction() const;
    void setDirection(Direction direction);
    bool enabled() const;
    void setEnabled(bool enabled);
    // Another node than the current one resets the pan first; the node may be null.
    void setTargetSlide(scene::Node* node);
    const scene::Rect& slideBounds() const { return slideBounds_; }
    void setSlideBounds(const scene::Rect& bounds) { slideBounds_ = bounds; }
    double dragBoundsPart() const { return dragBoundsPart_; }
    void setDragBoundsPart(double part) { dragBoundsPart_ = part; }
    // Asked with the pan's location (stage units) when a pan begins; false refuses it.
    std::function<bool(scene::Point)> customHitTest;

    // The finger's offset along the axis in screen pixels; 0 when no pan runs.
    double gestureOffset() const;
    // Abandons the current pan without a notice.
    void reset();
    void dispose();

    sigc::signal<void()>& gestureBegan() { return began_; }
    // The direction word, empty for none.
    sigc::signal<void(std::string_view)>& gestureChanged() { return changed_; }
    sigc::signal<void(std::string_view)>& gestureEnded() { return ended_; }

protected:
    bool handleCustomHitTest(scene::Point point) const;

private:
    void onBegan();
    void onChanged();
    void onEnded();
    void onResized();
    void stopPanning();
    std::string_view word() const;
    double contentScaleFactor() const;

    std::unique_ptr<scene::PanGesture> pan_;
    scene::Node* target_ = nullptr;
    scene::Node* slide_ = nullptr;
    sigc::connection slideGone_, resized_;
    scene::Stage* stage_ = nullptr;  // while panning
    std::optional<scene::Point> beginLocation_;
    bool landscape_ = true;
    scene::Rect slideBounds_;
    double dragBoundsPart_ = 0.15;
    sigc::signal<void()> began_;
    sigc::signal<void(std::string_view)> changed_, ended_;
};

}  // namespace qx::ui
