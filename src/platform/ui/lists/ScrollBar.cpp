/*
 * Implements the value model shared by the scroll bars and the two bars that draw it. Setters
 * called by code only store and mark stale, while drags and buttons go through userValue(), which
 * clamps and sends changed(); a scroller can thus write its position back without a loop. A drag
 * runs from beginThumbDrag() through thumbDragValue() to the end signal, with touchId_ naming the
 * one touch in charge. Each draw() sizes and places the thumb with the two helpers below, and the
 * drag code must use the same track length as draw().
 */
#include "platform/ui/lists/ScrollBar.h"

#include <algorithm>

#include "platform/scene/Touch.h"

namespace qx::ui {

namespace {

// The thumb takes the share of the track that the page takes of the whole content, which is range
// plus page. For a track of 200, values 0 to 300 and a page of 100, that is 100 / 400, so 50.
// Without a page it takes a tenth.
double thumbLength(double trackLength, double min, double max, double page, double minLength) {
    const double range = max - min;
    if (range <= 0) {
        return trackLength;
    }
    const double share = page > 0 ? page / (range + page) : 0.1;
    // The lower bound is cut to the track length because std::clamp needs its low bound not above
    // its high one.
    return std::clamp(trackLength * share, std::min(minLength, trackLength), trackLength);
}

// Where a thumb of that length stands along the track for the value.
double thumbPosition(double start, double trackLength, double length, double min, double max, double value) {
    const double range = max - min;
    // Clamped so that a value outside the limits leaves the thumb at the end of the track. With
    // start 10, track 200, length 50 and a value halfway, the thumb stands at 10 + 150 * 0.5 = 85.
    const double ratio = range > 0 ? std::clamp((value - min) / range, 0.0, 1.0) : 0;
    return start + (trackLength - length) * ratio;
}

}  // namespace

void IScrollBar::setMinimum(double v) {
    if (v != min_) {
        min_ = v;
        markStale(Aspect::Data);
    }
}
void IScrollBar::setMaximum(double v) {
    if (v != max_) {
        max_ = v;
        markStale(Aspect::Data);
    }
}
// Stores the value unclamped and sends no signal; draw() copes with a value out of range.
void IScrollBar::setValue(double v) {
    if (v != value_) {
        value_ = v;
        markStale(Aspect::Data);
    }
}
void IScrollBar::setPage(double v) {
    if (v != page_) {
        page_ = v;
        markStale(Aspect::Data);
    }
}
void IScrollBar::setStep(double v) {
    // Only the buttons of ScrollBar read the step, so nothing has to be redrawn.
    step_ = v;
}
void IScrollBar::setDirection(Direction d) {
    if (d != direction_) {
        direction_ = d;
        markStale(Aspect::Layout);
    }
}

void IScrollBar::userValue(double v) {
    // The inner max keeps the bounds valid when the maximum lies below the minimum; the value then
    // becomes the minimum.
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v != value_) {
        // Stored before the signal, so handlers read the new value.
        setValue(v);
        changed_.emit();
    }
}

bool IScrollBar::beginThumbDrag(const scene::Touch& touch, double pos) {
    if (touch.phase != scene::TouchPhase::Began || touchId_ >= 0) {
        return false;
    }
    touchId_ = touch.id;
    dragStart_ = pos;
    // Later values are worked out from this start and not step by step, so a thumb pushed past the
    // end follows the finger again only when the finger comes back.
    valueAtStart_ = value_;
    began_.emit();
    return true;
}

double IScrollBar::thumbDragValue(double pos, double room) const {
    // Travel is scaled to the value range: 30 units of 150 over a range of 300 add 60, so a drag
    // begun at 100 gives 160. The result may leave the range; userValue() clamps it.
    return room > 0 ? valueAtStart_ + (pos - dragStart_) / room * (max_ - min_) : valueAtStart_;
}

SimpleScrollBar::SimpleScrollBar() = default;

const StyleSlot& SimpleScrollBar::classStyleSlot() {
    static const StyleSlot slot{"SimpleScrollBar"};
    return slot;
}

void SimpleScrollBar::setThumbFactory(std::function<std::unique_ptr<Button>()> factory) {
    if (!styleRestricted("thumbFactory")) {
        thumbFactory_ = std::move(factory);
        // Before initialization the factory is only kept, and initialize() builds the thumb with
        // it.
        if (isInitialized()) {
            makeThumb();
        }
    }
}

void SimpleScrollBar::setCustomThumbStyleName(std::string name) {
    if (!styleRestricted("customThumbStyleName")) {
        thumbStyleName_ = std::move(name);
        if (isInitialized()) {
            makeThumb();
        }
    }
}

void SimpleScrollBar::setPadding(double p) {
    if (!styleRestricted("padding") && p != padding_) {
        padding_ = p;
        markStale(Aspect::Layout);
    }
}

void SimpleScrollBar::initialize() {
    makeThumb();
}

void SimpleScrollBar::makeThumb() {
    // The old thumb has to leave the children first, since thumb_ is the only handle to it.
    if (thumb_) {
        removeChild(*thumb_);
        thumb_ = nullptr;
    }
    auto thumb = thumbFactory_ ? thumbFactory_() : std::make_unique<Button>();
    if (!thumbStyleName_.empty()) {
        thumb->addStyleName(thumbStyleName_);
    }
    thumb_ = &addChild(std::move(thumb));
    thumb_->touched().connect([this](scene::TouchEvent& e) { thumbTouch(e); });
    markStale(Aspect::Layout);
}

void SimpleScrollBar::thumbTouch(scene::TouchEvent& e) {
    const auto& t = e.touch();
    const bool vertical = direction_ == Direction::Vertical;
    const double pos = vertical ? t.position.y : t.position.x;
    if (beginThumbDrag(t, pos)) {
        return;
    }
    if (t.id == touchId_ && t.phase == scene::TouchPhase::Moved) {
        // The same track as in draw(), less the thumb: the distance the thumb can travel.
        const double track = (vertical ? actualHeight() : actualWidth()) - 2 * padding_;
        const double length = vertical ? thumb_->actualHeight() : thumb_->actualWidth();
        const double room = track - length;
        if (room > 0) {
            userValue(thumbDragValue(pos, room));
        }
    } else if (t.id == touchId_) {
        // Any phase other than Moved ends the drag. The id is released before the signal, so a
        // handler sees no drag running.
        touchId_ = -1;
        ended_.emit();
    }
}

void SimpleScrollBar::draw() {
    const bool vertical = direction_ == Direction::Vertical;
    thumb_->validate();
    const double thickness = vertical ? thumb_->actualWidth() : thumb_->actualHeight();
    // The thickness follows the thumb; 100 is the length offered when none has been set.
    saveMeasurements(vertical ? thickness : 100, vertical ? 100 : thickness);
    const double track = (vertical ? actualHeight() : actualWidth()) - 2 * padding_;
    const double minLength = vertical ? thumb_->actualMinHeight() : thumb_->actualMinWidth();
    // At least 1, so that a thumb without a minimum size does not shrink to nothing on very long
    // content.
    const double length = thumbLength(track, min_, max_, page_, std::max(minLength, 1.0));
    const double at = thumbPosition(padding_, track, length, min_, max_, value_);
    if (vertical) {
        thumb_->setHeight(length);
        thumb_->setPosition((actualWidth() - thumb_->actualWidth()) / 2, at);
    } else {
        thumb_->setWidth(length);
        thumb_->setPosition(at, (actualHeight() - thumb_->actualHeight()) / 2);
    }
    thumb_->validate();
    // With an empty range there is nothing to drag.
    thumb_->setVisible(max_ > min_);
}

ScrollBar::ScrollBar() = default;

const StyleSlot& ScrollBar::classStyleSlot() {
    static const StyleSlot slot{"ScrollBar"};
    return slot;
}

void ScrollBar::setTrackLayoutMode(TrackLayoutMode mode) {
    if (!styleRestricted("trackLayoutMode") && mode != trackMode_) {
        trackMode_ = mode;
        if (isInitialized()) {
            makeParts();
        }
    }
}

// Each setter stores its factory and, once the bar is initialized, rebuilds all parts and not just
// the one concerned.
#define QX_SCROLLBAR_FACTORY(setter, field, property)                          \
    void ScrollBar::setter(std::function<std::unique_ptr<Button>()> factory) { \
        if (!styleRestricted(property)) {                                      \
            field = std::move(factory);                                        \
            if (isInitialized()) {                                             \
                makeParts();                                                   \
            }                                                                  \
        }                                                                      \
    }
QX_SCROLLBAR_FACTORY(setThumbFactory, thumbFactory_, "thumbFactory")
QX_SCROLLBAR_FACTORY(setMinimumTrackFactory, trackFactory_, "minimumTrackFactory")
QX_SCROLLBAR_FACTORY(setDecrementButtonFactory, decFactory_, "decrementButtonFactory")
QX_SCROLLBAR_FACTORY(setIncrementButtonFactory, incFactory_, "incrementButtonFactory")
#undef QX_SCROLLBAR_FACTORY

void ScrollBar::initialize() {
    makeParts();
}

void ScrollBar::makeParts() {
    // Goes through the addresses of the fields so that each one is cleared along with its child;
    // maxTrack_ must be null again when the mode changes from Split to Single.
    for (Button** part : {&thumb_, &minTrack_, &maxTrack_, &decrement_, &increment_}) {
        if (*part) {
            removeChild(**part);
            *part = nullptr;
        }
    }
    auto make = [](const std::function<std::unique_ptr<Button>()>& f) {
        return f ? f() : std::make_unique<Button>();
    };
    // Tracks are added first and the thumb last, so the thumb lies above them.
    minTrack_ = &addChild(make(trackFactory_));
    if (trackMode_ == TrackLayoutMode::Split) {
        // Both halves come from the minimum track's factory.
        maxTrack_ = &addChild(make(trackFactory_));
    }
    decrement_ = &addChild(make(decFactory_));
    increment_ = &addChild(make(incFactory_));
    thumb_ = &addChild(make(thumbFactory_));
    // A step that is not positive counts as 1, so the buttons still move the value.
    decrement_->triggered().connect([this] { userValue(value_ - (step_ > 0 ? step_ : 1)); });
    increment_->triggered().connect([this] { userValue(value_ + (step_ > 0 ? step_ : 1)); });
    thumb_->touched().connect([this](scene::TouchEvent& e) { thumbTouch(e); });
    markStale(Aspect::Layout);
}

void ScrollBar::thumbTouch(scene::TouchEvent& e) {
    const auto& t = e.touch();
    const bool vertical = direction_ == Direction::Vertical;
    const double pos = vertical ? t.position.y : t.position.x;
    if (beginThumbDrag(t, pos) || t.id != touchId_) {
        return;
    }
    const double buttons = vertical ? decrement_->actualHeight() + increment_->actualHeight()
                                    : decrement_->actualWidth() + increment_->actualWidth();
    const double track = (vertical ? actualHeight() : actualWidth()) - buttons;
    const double room = track - (vertical ? thumb_->actualHeight() : thumb_->actualWidth());
    // A thumb without room to travel keeps the current value.
    const double v = room > 0 ? thumbDragValue(pos, room) : value_;
    if (t.phase == scene::TouchPhase::Moved) {
        // Without live dragging the value stays put during the drag and changes once, on release.
        if (liveDragging_) {
            userValue(v);
        }
    } else {
        touchId_ = -1;
        // The final value is sent before the end signal, so listeners to the end find it in place.
        userValue(v);
        ended_.emit();
    }
}

void ScrollBar::draw() {
    const bool vertical = direction_ == Direction::Vertical;
    // These sizes are read below. maxTrack_ is left out because it is null in Single mode.
    for (Button* b : {thumb_, minTrack_, decrement_, increment_}) {
        b->validate();
    }
    const double thickness = vertical ? std::max(thumb_->actualWidth(), minTrack_->actualWidth())
                                      : std::max(thumb_->actualHeight(), minTrack_->actualHeight());
    saveMeasurements(vertical ? thickness : 100, vertical ? 100 : thickness);
    const double w = actualWidth(), h = actualHeight();
    const double decLen = vertical ? decrement_->actualHeight() : decrement_->actualWidth();
    const double incLen = vertical ? increment_->actualHeight() : increment_->actualWidth();
    // Buttons longer than the bar leave a track of zero, not a negative one.
    const double trackLen = std::max(0.0, (vertical ? h : w) - decLen - incLen);
    if (vertical) {
        decrement_->setWidth(w);
        decrement_->setPosition(0, 0);
        increment_->setWidth(w);
        increment_->setPosition(0, h - incLen);
    } else {
        decrement_->setHeight(h);
        decrement_->setPosition(0, 0);
        increment_->setHeight(h);
        increment_->setPosition(w - incLen, 0);
    }
    const double minLength = vertical ? thumb_->actualMinHeight() : thumb_->actualMinWidth();
    const double length = thumbLength(trackLen, min_, max_, page_, std::max(minLength, 1.0));
    const double at = thumbPosition(decLen, trackLen, length, min_, max_, value_);
    if (vertical) {
        thumb_->setHeight(length);
        thumb_->setPosition((w - thumb_->actualWidth()) / 2, at);
        minTrack_->setPosition(0, decLen);
        // In Split mode the tracks meet under the middle of the thumb. With buttons of 20, a track
        // of 200 and a thumb of 50 at 95, the middle is 120: the first track runs from 20 to 120,
        // the second from 120 to 220.
        minTrack_->setSize(w, maxTrack_ ? at + length / 2 - decLen : trackLen);
        if (maxTrack_) {
            maxTrack_->setPosition(0, at + length / 2);
            maxTrack_->setSize(w, decLen + trackLen - (at + length / 2));
        }
    } else {
        thumb_->setWidth(length);
        thumb_->setPosition(at, (h - thumb_->actualHeight()) / 2);
        minTrack_->setPosition(decLen, 0);
        minTrack_->setSize(maxTrack_ ? at + length / 2 - decLen : trackLen, h);
        if (maxTrack_) {
            maxTrack_->setPosition(at + length / 2, 0);
            maxTrack_->setSize(decLen + trackLen - (at + length / 2), h);
        }
    }
    // The parts were resized above and are brought up to date within this same draw.
    for (Button* b : {thumb_, minTrack_, maxTrack_, decrement_, increment_}) {
        if (b) {
            b->validate();
        }
    }
    thumb_->setVisible(max_ > min_);
}

}  // namespace qx::ui
