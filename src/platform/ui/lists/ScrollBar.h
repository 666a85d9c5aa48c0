#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>

#include "platform/scene/Touch.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Align.h"

namespace qx::ui {

// A scroll bar of a scroller: a value between minimum and maximum, the page it shows.
class IScrollBar : public Control {
public:
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    double value() const { return value_; }
    double page() const { return page_; }
    double step() const { return step_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(double v);
    void setPage(double v);
    void setStep(double v);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    // Sent when the value changes through the bar (a drag or a button), not by code.
    sigc::signal<void()>& changed() { return changed_; }
    sigc::signal<void()>& beganInteraction() { return began_; }
    sigc::signal<void()>& endedInteraction() { return ended_; }

protected:
    // The value from an interaction: clamped, and announced.
    void userValue(double v);
    // A thumb drag starts when a touch begins and none is running: it keeps the touch,
    // where it began (pos, along the bar) and the value then, and announces the start.
    bool beginThumbDrag(const scene::Touch& touch, double pos);
    // The value for a thumb now at pos with room units of travel (the value at the
    // start when the thumb cannot travel).
    double thumbDragValue(double pos, double room) const;
    double min_ = 0, max_ = 0, value_ = 0, page_ = 0, step_ = 0;
    Direction direction_ = Direction::Vertical;
    sigc::signal<void()> changed_, began_, ended_;
    int touchId_ = -1;
    double dragStart_ = 0, valueAtStart_ = 0;
};

// A thumb over the content, no track: the thumb's length shows the page.
class SimpleScrollBar : public IScrollBar {
public:
    SimpleScrollBar();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    Button& thumb() const { return *thumb_; }
    // Stylable.
    void setThumbFactory(std::function<std::unique_ptr<Button>()> factory);
    void setCustomThumbStyleName(std::string name);
    void setPadding(double p);

protected:
    void initialize() override;
    void draw() override;

private:
    void makeThumb();
    void thumbTouch(scene::TouchEvent& e);
    std::function<std::unique_ptr<Button>()> thumbFactory_;
    std::string thumbStyleName_;
    Button* thumb_ = nullptr;
    double padding_ = 0;
};

// A full scroll bar: decrement and increment buttons, a thumb and one or two tracks.
class ScrollBar : public IScrollBar {
public:
    enum class TrackLayoutMode { Single, Split };
    ScrollBar();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    Button& thumb() const { return *thumb_; }
    Button& minimumTrack() const { return *minTrack_; }
    Button* maximumTrack() const { return maxTrack_; }
    Button& decrementButton() const { return *decrement_; }
    Button& incrementButton() const { return *increment_; }
    // Stylable.
    void setTrackLayoutMode(TrackLayoutMode mode);
    void setThumbFactory(std::function<std::unique_ptr<Button>()> factory);
    void setMinimumTrackFactory(std::function<std::unique_ptr<Button>()> factory);
    void setDecrementButtonFactory(std::function<std::unique_ptr<Button>()> factory);
    void setIncrementButtonFactory(std::function<std::unique_ptr<Button>()> factory);
    void setLiveDragging(bool live) { liveDragging_ = live; }
    bool liveDragging() const { return liveDragging_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void makeParts();
    void thumbTouch(scene::TouchEvent& e);
    std::function<std::unique_ptr<Button>()> thumbFactory_, trackFactory_, decFactory_, incFactory_;
    TrackLayoutMode trackMode_ = TrackLayoutMode::Single;
    Button *thumb_ = nullptr, *minTrack_ = nullptr, *maxTrack_ = nullptr;
    Button *decrement_ = nullptr, *increment_ = nullptr;
    bool liveDragging_ = true;
};

using ScrollBarFactory = std::function<std::unique_ptr<IScrollBar>()>;

}  // namespace qx::ui
