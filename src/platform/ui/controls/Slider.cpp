/*
 * Turns touches on a thumb or track into a value, and the value back into a layout. Touch handlers
 * convert a position with valueAt(), and userValue() snaps the result to the step and stores it
 * through setValue(). draw() does the reverse, placing the thumb from the value, so its geometry
 * and valueAt()'s must change together. The parts are buttons built by makeTracks() and
 * makeThumb(), which must exist before any drawing or touch handling. touchId_ holds the finger
 * dragging the thumb, or -1.
 */
#include "platform/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Touch.h"

namespace qx::ui {

Slider::Slider() : RangeControl(1, 0) {}
Slider::~Slider() = default;

const StyleSlot& Slider::classStyleSlot() {
    static const StyleSlot slot{"Slider"};
    return slot;
}

double Slider::snap(double v) const {
    if (step_ > 0) {
        // Steps are counted from the minimum, not from zero: with minimum 1 and step 4, 6 becomes
        // 5.
        v = min_ + std::round((v - min_) / step_) * step_;
    }
    // Rounding can pass the end: in 0 to 10 with step 4, 10 rounds up to 12 and is brought back to
    // 10.
    return clamp(v);
}

void Slider::userValue(double v) {
    setValue(snap(v));
}

// Defines a setter that does nothing when the style is restricted or the value is unchanged, so
// only a real change marks the aspect stale.
#define QX_SLIDER_SETTER(name, type, field, property, aspect) \
    void Slider::name(type v) {                               \
        if (styleRestricted(property) || field == v) {        \
            return;                                           \
        }                                                     \
        field = v;                                            \
        markStale(aspect);                                    \
    }
QX_SLIDER_SETTER(setDirection, Direction, direction_, "direction", Aspect::Layout)
QX_SLIDER_SETTER(setMinimumPadding, double, minPadding_, "minimumPadding", Aspect::Layout)
QX_SLIDER_SETTER(setMaximumPadding, double, maxPadding_, "maximumPadding", Aspect::Layout)
#undef QX_SLIDER_SETTER

void Slider::setTrackLayoutMode(TrackLayoutMode m) {
    if (styleRestricted("trackLayoutMode") || m == trackMode_) {
        return;
    }
    trackMode_ = m;
    // Before initialization the mode is only stored; initialize() builds the tracks from it.
    if (isInitialized()) {
        makeTracks();
    }
}

void Slider::setCustomThumbStyleName(std::string name) {
    // An unset optional equals no string, so the first name given is stored whatever it is.
    if (styleRestricted("customThumbStyleName") || name == thumbStyleName_) {
        return;
    }
    thumbStyleName_ = std::move(name);
    if (isInitialized()) {
        makeThumb();
    }
}

void Slider::setCustomMinimumTrackStyleName(std::string name) {
    if (styleRestricted("customMinimumTrackStyleName") || name == minTrackStyleName_) {
        return;
    }
    minTrackStyleName_ = std::move(name);
    if (isInitialized()) {
        makeTracks();
    }
}

void Slider::setCustomMaximumTrackStyleName(std::string name) {
    if (styleRestricted("customMaximumTrackStyleName") || name == maxTrackStyleName_) {
        return;
    }
    maxTrackStyleName_ = std::move(name);
    if (isInitialized()) {
        makeTracks();
    }
}

void Slider::setThumbFactory(ButtonFactory f) {
    setPartSource("thumbFactory", thumbFactory_, std::move(f), [this] { makeThumb(); });
}

void Slider::setMinimumTrackFactory(ButtonFactory f) {
    setPartSource("minimumTrackFactory", minTrackFactory_, std::move(f), [this] { makeTracks(); });
}

void Slider::setMaximumTrackFactory(ButtonFactory f) {
    setPartSource("maximumTrackFactory", maxTrackFactory_, std::move(f), [this] { makeTracks(); });
}

void Slider::initialize() {
    makeTracks();
    makeThumb();
}

void Slider::makeThumb() {
    if (thumb_) {
        removeChild(*thumb_);
        thumb_ = nullptr;
    }
    auto thumb = thumbFactory_ ? thumbFactory_() : std::make_unique<Button>();
    if (thumbStyleName_) {
        thumb->addStyleName(*thumbStyleName_);
    }
    thumb_ = &addChild(std::move(thumb));
    // The finger may leave the thumb during a drag, and the thumb should still look pressed.
    thumb_->setKeepDownStateOnRollOut(true);
    thumb_->touched().connect([this](scene::TouchEvent& e) { thumbTouch(e); });
    markStale(Aspect::Layout);
}

void Slider::makeTracks() {
    // Both pointers are cleared, so in Single mode maxTrack_ stays null; draw() chooses its layout
    // by that.
    for (Button** t : {&minTrack_, &maxTrack_}) {
        if (*t) {
            removeChild(**t);
            *t = nullptr;
        }
    }
    auto minTrack = minTrackFactory_ ? minTrackFactory_() : std::make_unique<Button>();
    if (minTrackStyleName_) {
        minTrack->addStyleName(*minTrackStyleName_);
    }
    // Fixed low indexes keep rebuilt tracks beneath a thumb that already exists.
    minTrack_ = &addChildAt(std::move(minTrack), 0);
    minTrack_->touched().connect([this](scene::TouchEvent& e) { trackTouch(e); });
    if (trackMode_ == TrackLayoutMode::Split) {
        auto maxTrack = maxTrackFactory_ ? maxTrackFactory_() : std::make_unique<Button>();
        if (maxTrackStyleName_) {
            maxTrack->addStyleName(*maxTrackStyleName_);
        }
        maxTrack_ = &addChildAt(std::move(maxTrack), 1);
        maxTrack_->touched().connect([this](scene::TouchEvent& e) { trackTouch(e); });
    }
    markStale(Aspect::Layout);
}

// Takes the point where the thumb's centre should be, in the slider's coordinates. With length
// 200, no padding, a thumb of 20 and a range of 0 to 100, the room is 180; x 55 lies 45 along it
// and gives 25. On a vertical slider y 145 gives the same.
double Slider::valueAt(scene::Point local) const {
    const bool horizontal = direction_ == Direction::Horizontal;
    const double thumbLen = horizontal ? thumb_->actualWidth() : thumb_->actualHeight();
    const double length = horizontal ? actualWidth() : actualHeight();
    const double room = length - minPadding_ - maxPadding_ - thumbLen;
    // With no room to travel the division below would be meaningless, so the minimum stands in.
    if (room <= 0) {
        return min_;
    }
    // Vertical sliders have their minimum at the bottom.
    const double along =
        horizontal ? local.x - minPadding_ - thumbLen / 2 : length - maxPadding_ - thumbLen / 2 - local.y;
    return min_ + std::clamp(along / room, 0.0, 1.0) * (max_ - min_);
}

void Slider::thumbTouch(scene::TouchEvent& e) {
    const auto& t = e.touch();
    if (!isEnabled()) {
        return;
    }
    // Measured against the slider, because the thumb itself moves during the drag.
    const scene::Point p = e.location(*this);
    if (t.phase == scene::TouchPhase::Began && touchId_ < 0) {
        touchId_ = t.id;
        touchStart_ = p;
        thumbStart_ = direction_ == Direction::Horizontal ? thumb_->x() : thumb_->y();
        began_.emit();
        return;
    }
    // Other fingers are ignored while one holds the thumb.
    if (t.id != touchId_) {
        return;
    }
    const bool horizontal = direction_ == Direction::Horizontal;
    const double moved = horizontal ? p.x - touchStart_.x : p.y - touchStart_.y;
    const double thumbLen = horizontal ? thumb_->actualWidth() : thumb_->actualHeight();
    // Adding the movement to the starting position keeps the finger's grip on the thumb, with no
    // jump to its centre. A thumb of length 20 that started at 40 and moved 15 has its centre at
    // 65.
    const double centre = thumbStart_ + moved + thumbLen / 2;
    const double v = valueAt(horizontal ? scene::Point{centre, 0} : scene::Point{0, centre});
    if (t.phase == scene::TouchPhase::Moved) {
        if (liveDragging_) {
            userValue(v);
        }
        return;
    }
    touchId_ = -1;
    // Set here even when live dragging is off, and before the signal, so listeners read the final
    // value.
    userValue(v);
    ended_.emit();
}

void Slider::trackTouch(scene::TouchEvent& e) {
    const auto& t = e.touch();
    // Track touches are ignored while the thumb is being dragged.
    if (!isEnabled() || touchId_ >= 0 || t.phase != scene::TouchPhase::Began) {
        return;
    }
    // A touch on the track moves the thumb there, then drags it.
    began_.emit();
    userValue(valueAt(e.location(*this)));
    validate();
    ended_.emit();
}

void Slider::draw() {
    const bool horizontal = direction_ == Direction::Horizontal;
    // The parts are validated first because their actual sizes feed the measurements below.
    thumb_->validate();
    minTrack_->validate();
    const double thumbW = thumb_->actualWidth(), thumbH = thumb_->actualHeight();
    double w = std::max(thumbW, minTrack_->actualWidth());
    double h = std::max(thumbH, minTrack_->actualHeight());
    if (horizontal) {
        h = std::max(thumbH, minTrack_->actualHeight());
    }
    saveMeasurements(w, h);
    const double width = actualWidth(), height = actualHeight();
    const double range = max_ - min_;
    // Dividing by a negative range still works for reversed ends: from 10 to 0, a value of 7.5
    // gives 0.25. Equal ends put the thumb at the minimum.
    const double ratio = range != 0 ? std::clamp((value_ - min_) / range, 0.0, 1.0) : 0;
    if (horizontal) {
        const double room = width - minPadding_ - maxPadding_ - thumbW;
        // Negative padding adds room: with width 200, a thumb of 20 and -10 at both ends, the room
        // is 200 and the thumb runs from x -10 to 190.
        thumb_->setPosition(minPadding_ + room * ratio, (height - thumbH) / 2);
        const double centre = thumb_->x() + thumbW / 2;
        if (maxTrack_) {
            minTrack_->setPosition(0, 0);
            // An overhanging thumb can have its centre outside the slider, so neither track's
            // length may fall below zero.
            minTrack_->setSize(std::max(0.0, centre), height);
            maxTrack_->setPosition(centre, 0);
            maxTrack_->setSize(std::max(0.0, width - centre), height);
        } else {
            minTrack_->setPosition(0, 0);
            minTrack_->setSize(width, height);
        }
    } else {
        const double room = height - minPadding_ - maxPadding_ - thumbH;
        // Ratio 0 is at the bottom, so a growing value lowers y; the maximum track therefore lies
        // above the thumb's centre and the minimum track below it.
        thumb_->setPosition((width - thumbW) / 2, height - maxPadding_ - thumbH - room * ratio);
        const double centre = thumb_->y() + thumbH / 2;
        if (maxTrack_) {
            maxTrack_->setPosition(0, 0);
            maxTrack_->setSize(width, std::max(0.0, centre));
            minTrack_->setPosition(0, centre);
            minTrack_->setSize(width, std::max(0.0, height - centre));
        } else {
            minTrack_->setPosition(0, 0);
            minTrack_->setSize(width, height);
        }
    }
    // The tracks have just been given new sizes, so they are validated again in this pass.
    minTrack_->validate();
    if (maxTrack_) {
        maxTrack_->validate();
    }
    thumb_->validate();
}

}  // namespace qx::ui
