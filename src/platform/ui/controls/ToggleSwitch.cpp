#include "platform/ui/controls/ToggleSwitch.h"

#include <algorithm>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Touch.h"
#include "platform/ui/Toolkit.h"

namespace qx::ui {

ToggleSwitch::ToggleSwitch() {
    setTouchesWholeArea(true);
    touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase != scene::TouchPhase::Ended || !isEnabled()) {
            return;
        }
        Toolkit* tk = toolkit();
        if (tk && tk->touchOwner(e.touch().id)) {
            return;
        }
        const scene::Point p = e.location(*this);
        if (p.x >= 0 && p.y >= 0 && p.x < actualWidth() && p.y < actualHeight()) {
            setSelected(!selected_);
        }
    });
}

ToggleSwitch::~ToggleSwitch() = default;

const StyleSlot& ToggleSwitch::classStyleSlot() {
    static const StyleSlot slot{"ToggleSwitch"};
    return slot;
}

void ToggleSwitch::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    markStale(Aspect::Selected);
    changed_.emit();
}

void ToggleSwitch::setThumbFactory(std::function<std::unique_ptr<Button>()> f) {
    setPartSource("thumbFactory", thumbFactory_, std::move(f), [this] { makeParts(); });
}

void ToggleSwitch::setOnTrackFactory(std::function<std::unique_ptr<Button>()> f) {
    setPartSource("onTrackFactory", onFactory_, std::move(f), [this] { makeParts(); });
}

void ToggleSwitch::setOffTrackFactory(std::function<std::unique_ptr<Button>()> f) {
    setPartSource("offTrackFactory", offFactory_, std::move(f), [this] { makeParts(); });
}

void ToggleSwitch::setTrackLayoutMode(TrackLayoutMode m) {
    if (!styleRestricted("trackLayoutMode") && m != trackMode_) {
        trackMode_ = m;
        if (isInitialized()) {
            makeParts();
        }
    }
}

void ToggleSwitch::setPaddingLeft(double p) {
    if (!styleRestricted("paddingLeft") && p != paddingLeft_) {
        paddingLeft_ = p;
        markStale(Aspect::Layout);
    }
}

void ToggleSwitch::setPaddingRight(double p) {
    if (!styleRestricted("paddingRight") && p != paddingRight_) {
        paddingRight_ = p;
        markStale(Aspect::Layout);
    }
}

void ToggleSwitch::setShowLabels(bool show) {
    if (!styleRestricted("showLabels")) {
        showLabels_ = show;
    }
}

void ToggleSwitch::setToggleDuration(double seconds) {
    if (!styleRestricted("toggleDuration")) {
        duration_ = seconds;
    }
}

void ToggleSwitch::initialize() {
    makeParts();
}

void ToggleSwitch::makeParts() {
    for (Button** part : {&thumb_, &onTrack_, &offTrack_}) {
        if (*part) {
            removeChild(**part);
            *part = nullptr;
        }
    }
    auto make = [](const std::function<std::unique_ptr<Button>()>& f) {
        auto b = f ? f() : std::make_unique<Button>();
        b->setTouchable(false);  // the switch takes the taps
        return b;
    };
    onTrack_ = &addChild(make(onFactory_));
    if (trackMode_ == TrackLayoutMode::Split) {
        offTrack_ = &addChild(make(offFactory_));
    }
    thumb_ = &addChild(make(thumbFactory_));
    markStale(Aspect::Layout);
}

void ToggleSwitch::draw() {
    thumb_->validate();
    onTrack_->validate();
    const double thumbW = thumb_->actualWidth(), thumbH = thumb_->actualHeight();
    saveMeasurements(std::max(onTrack_->actualWidth(), thumbW * 2),
                     std::max(onTrack_->actualHeight(), thumbH));
    const double w = actualWidth(), h = actualHeight();
    const double x = selected_ ? w - paddingRight_ - thumbW : paddingLeft_;
    Toolkit* tk = toolkit();
    if (isStale(Aspect::Selected) && duration_ > 0 && tk && isInitialized() && validationCount() > 0) {
        tk->juggler().killTweensOf(thumb_);
        tk->juggler().tween(static_cast<scene::Node*>(thumb_), duration_)->to(motion::props::x(*thumb_), x);
    } else {
        thumb_->setX(x);
    }
    thumb_->setY((h - thumbH) / 2);
    const double centre = x + thumbW / 2;
    if (offTrack_) {
        onTrack_->setPosition(0, 0);
        onTrack_->setSize(std::max(0.0, centre), h);
        offTrack_->setPosition(centre, 0);
        offTrack_->setSize(std::max(0.0, w - centre), h);
        offTrack_->validate();
    } else {
        onTrack_->setPosition(0, 0);
        onTrack_->setSize(w, h);
    }
    onTrack_->validate();
}

}  // namespace qx::ui
