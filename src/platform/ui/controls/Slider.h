#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/RangeControl.h"
#include "platform/ui/layout/Align.h"

namespace qx::ui {

// A value between minimum and maximum picked by dragging a thumb along one track (or
// two, split at the thumb). The thumb and the tracks are buttons with style names of
// their own (customThumbStyleName, customMinimumTrackStyleName, ...), styled by the
// button registry. Padding at either end may be negative: the thumb then overhangs.
class Slider : public RangeControl {
public:
    enum class TrackLayoutMode { Single, Split };
    using ButtonFactory = std::function<std::unique_ptr<Button>()>;

    Slider();
    ~Slider() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    sigc::signal<void()>& beganInteraction() { return began_; }
    sigc::signal<void()>& endedInteraction() { return ended_; }

    // Stylable.
    void setDirection(Direction d);
    Direction direction() const { return direction_; }
    void setTrackLayoutMode(TrackLayoutMode m);
    TrackLayoutMode trackLayoutMode() const { return trackMode_; }
    void setMinimumPadding(double p);
    void setMaximumPadding(double p);
    double minimumPadding() const { return minPadding_; }
    double maximumPadding() const { return maxPadding_; }
    void setLiveDragging(bool live) { liveDragging_ = live; }
    void setCustomThumbStyleName(std::string name);
    void setCustomMinimumTrackStyleName(std::string name);
    void setCustomMaximumTrackStyleName(std::string name);
    // The names set (the empty name is a name; an unset one gives the part none).
    const std::optional<std::string>& customThumbStyleName() const { return thumbStyleName_; }
    const std::optional<std::string>& customMinimumTrackStyleName() const { return minTrackStyleName_; }
    void setThumbFactory(ButtonFactory f);
    void setMinimumTrackFactory(ButtonFactory f);
    void setMaximumTrackFactory(ButtonFactory f);

    Button* thumb() const { return thumb_; }
    Button* minimumTrack() const { return minTrack_; }
    Button* maximumTrack() const { return maxTrack_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void makeThumb();
    void makeTracks();
    void thumbTouch(scene::TouchEvent& e);
    void trackTouch(scene::TouchEvent& e);
    double valueAt(scene::Point local) const;
    void userValue(double v);
    double snap(double v) const;

    Direction direction_ = Direction::Horizontal;
    TrackLayoutMode trackMode_ = TrackLayoutMode::Single;
    double minPadding_ = 0, maxPadding_ = 0;
    bool liveDragging_ = true;
    std::optional<std::string> thumbStyleName_, minTrackStyleName_, maxTrackStyleName_;
    ButtonFactory thumbFactory_, minTrackFactory_, maxTrackFactory_;
    Button *thumb_ = nullptr, *minTrack_ = nullptr, *maxTrack_ = nullptr;
    int touchId_ = -1;
    scene::Point touchStart_;
    double thumbStart_ = 0;
    sigc::signal<void()> began_, ended_;
};

}  // namespace qx::ui
