#pragma once

#include <memory>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ToggleButton.h"

namespace qx::ui {

// On or off, shown by a thumb that slides between the ends of one track, or of two
// (an on track left of the thumb and an off track right of it). A tap flips it.
class ToggleSwitch : public Control, public IToggle {
public:
    enum class TrackLayoutMode { Single, Split };
    ToggleSwitch();
    ~ToggleSwitch() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    bool isSelected() const override { return selected_; }
    void setSelected(bool selected) override;
    sigc::signal<void()>& changed() override { return changed_; }

    // Stylable.
    void setThumbFactory(std::function<std::unique_ptr<Button>()> f);
    void setOnTrackFactory(std::function<std::unique_ptr<Button>()> f);
    void setOffTrackFactory(std::function<std::unique_ptr<Button>()> f);
    void setTrackLayoutMode(TrackLayoutMode m);
    void setPaddingLeft(double p);
    void setPaddingRight(double p);
    void setShowLabels(bool show);
    // Seconds the thumb takes to slide.
    void setToggleDuration(double seconds);

    Button* thumb() const { return thumb_; }
    Button* onTrack() const { return onTrack_; }
    Button* offTrack() const { return offTrack_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void makeParts();
    std::function<std::unique_ptr<Button>()> thumbFactory_, onFactory_, offFactory_;
    TrackLayoutMode trackMode_ = TrackLayoutMode::Single;
    double paddingLeft_ = 0, paddingRight_ = 0;
    bool showLabels_ = true;
    double duration_ = 0;
    bool selected_ = false;
    Button *thumb_ = nullptr, *onTrack_ = nullptr, *offTrack_ = nullptr;
    sigc::signal<void()> changed_;
};

}  // namespace qx::ui
