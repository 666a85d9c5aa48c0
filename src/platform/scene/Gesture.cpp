/*
 * Turns the touches of one node into gesture states and signals. The node's touched signal leads
 * to handle(), which keeps the list of fingers that are down and passes each event to the
 * touchesBegan, touchesMoved or touchesEnded of the concrete gesture. These judge the movement and
 * call setState(), which stores the state before it emits. A gesture that has ended, failed or
 * been recognized ignores further movement until a new sequence of touches begins.
 */
#include "platform/scene/Gesture.h"

#include <algorithm>

#include "platform/scene/Gestures.h"
#include "platform/scene/Node.h"

namespace qx::scene {

Gesture::Gesture(Node& target, runtime::IRuntime& runtime)
    : runtime_(runtime), targetAlive_(target.lifetime()) {
    connection_ = target.touched().connect(sigc::mem_fun(*this, &Gesture::handle));
}

Gesture::~Gesture() {
    // The signal belongs to the node, so the connection is touched only while the node still
    // lives.
    if (!targetAlive_.expired()) {
        connection_.disconnect();
    }
}

void Gesture::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        if (!enabled) {
            reset();
            // Fingers still down are forgotten, so their later moves and lifts are not found in
            // the list and do nothing.
            touches_.clear();
            ignoring_ = false;
            state_ = GestureState::Possible;
        }
    }
}

void Gesture::reset() {
    // The new generation tells a setState() that is still emitting that a listener has reset the
    // gesture.
    ++generation_;
    onReset();
    if (!touches_.empty()) {
        // Fingers that are still down must not start the gesture again; they are ignored until all
        // have lifted or a new first finger arrives.
        ignoring_ = true;
    }
    state_ = GestureState::Possible;
}

Point Gesture::location() const {
    if (touches_.empty()) {
        return start_;
    }
    Point sum;
    for (const auto& t : touches_) {
        sum = sum + t.position;
    }
    // The mean of all fingers: at x 0 and 10 the location is 5.
    return sum * (1.0 / touches_.size());
}

bool Gesture::setState(GestureState state) {
    // Kept from before the emit. The result is false if a listener reset the gesture meanwhile,
    // and a caller should then not go on with the old state.
    const auto generation = generation_;
    state_ = state;
    switch (state) {
        case GestureState::Began:
            began_.emit(*this);
            break;
        case GestureState::Changed:
            changed_.emit(*this);
            break;
        case GestureState::Ended:
        case GestureState::Cancelled:
            ended_.emit(*this);
            break;
        case GestureState::Recognized:
            recognized_.emit(*this);
            break;
        default:
            break;
    }
    return generation == generation_;
}

void Gesture::handle(TouchEvent& event) {
    if (!enabled_) {
        return;
    }
    const Touch& touch = event.touch();
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == touch.id; });
    // Taken before the gesture sees the event, so it describes the state the event found.
    const bool settled = state_ == GestureState::Ended || state_ == GestureState::Recognized ||
                         state_ == GestureState::Failed || state_ == GestureState::Cancelled;
    switch (touch.phase) {
        case TouchPhase::Began:
            // A second Began for a finger already down is dropped, so each id is in the list once.
            if (it != touches_.end()) {
                return;
            }
            touches_.push_back(touch);
            if (touches_.size() == 1) {
                start_ = touch.position;
                ignoring_ = false;
                if (settled) {
                    state_ = GestureState::Possible;
                    onReset();
                }
            } else {
                // Another finger moves the mean, so the start moves with it. Otherwise the jump
                // would look like movement.
                start_ = location();
            }
            if (!ignoring_ && state_ != GestureState::Failed) {
                touchesBegan(touch);
            }
            touchBegan_.emit(*this);
            return;
        case TouchPhase::Moved:
            if (it == touches_.end()) {
                return;
            }
            *it = touch;
            if (!ignoring_ && !settled) {
                touchesMoved(touch);
            }
            return;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (it == touches_.end()) {
                return;
            }
            *it = touch;
            if (!ignoring_ && !settled) {
                if (touch.phase == TouchPhase::Cancelled) {
                    // An active gesture has told its listeners that it began, so they also hear
                    // that it is over. One that has not begun fails without a signal.
                    if (isActive()) {
                        setState(GestureState::Cancelled);
                    } else {
                        state_ = GestureState::Failed;
                        onReset();
                    }
                } else {
                    // The lifting finger is still in the list here, so touchCount() includes it.
                    touchesEnded(touch);
                }
            }
            // Listeners may have emptied the list by disabling the gesture, so the earlier
            // iterator can't be used and the finger is looked up again.
            auto again = std::find_if(touches_.begin(), touches_.end(),
                                      [&](const Touch& t) { return t.id == touch.id; });
            if (again != touches_.end()) {
                touches_.erase(again);
            }
            if (touches_.empty()) {
                ignoring_ = false;
                // With the last finger gone, a finished gesture is ready for the next sequence.
                if (state_ != GestureState::Possible && !isActive()) {
                    state_ = GestureState::Possible;
                    onReset();
                }
            }
            return;
        }
    }
}

// --- Tap

void TapGesture::touchesBegan(const Touch&) {
    if (touchCount() > numTouchesRequired) {
        setState(GestureState::Failed);
    } else if (touchCount() == numTouchesRequired) {
        // Stays set while the fingers lift one by one, when the count falls below the required
        // number again.
        reachedCount_ = true;
    }
}

void TapGesture::touchesMoved(const Touch& t) {
    if ((t.position - t.startPosition).length() > slop) {
        setState(GestureState::Failed);
    }
}

void TapGesture::touchesEnded(const Touch& t) {
    // Each finger is timed from its own start, and one that stays too long fails the whole tap.
    if (!reachedCount_ || t.timeMs - t.startTimeMs > maxDurationMs) {
        setState(GestureState::Failed);
        return;
    }
    if (touchCount() == 1) {  // the last finger is lifting
        setState(GestureState::Recognized);
    }
}

// --- Long press

void LongPressGesture::touchesBegan(const Touch&) {
    // Every new finger drops the running wait, so the full time counts from the moment the last
    // required finger came down.
    timer_.clear();
    if (touchCount() > numTouchesRequired) {
        setState(GestureState::Failed);
        return;
    }
    if (touchCount() == numTouchesRequired) {
        timer_ = runtime::ScopedTimer(runtime(), runtime().setTimeout(minPressDurationMs, [this] {
            timer_ = {};
            // Fingers or state may have changed during the wait, so both are checked again when it
            // runs out.
            if (state() == GestureState::Possible && touchCount() == numTouchesRequired) {
                setState(GestureState::Began);
            }
        }));
    }
}

void LongPressGesture::touchesMoved(const Touch& t) {
    // Slop matters only before the press is recognized; after that every movement is reported.
    if (isActive()) {
        setState(GestureState::Changed);
    } else if ((t.position - t.startPosition).length() > slop) {
        timer_.clear();
        setState(GestureState::Failed);
    }
}

void LongPressGesture::touchesEnded(const Touch&) {
    timer_.clear();
    if (isActive()) {
        setState(GestureState::Ended);
    } else {
        setState(GestureState::Failed);
    }
}

// --- Pan

void PanGesture::touchesBegan(const Touch&) {
    if (touchCount() > maxTouches) {
        if (isActive()) {
            setState(GestureState::Ended);
        } else {
            setState(GestureState::Failed);
        }
        return;
    }
    // The mean jumps when a finger joins, so measuring starts afresh and the next delta holds only
    // real movement.
    last_ = location();
}

void PanGesture::touchesMoved(const Touch&) {
    if (touchCount() < minTouches) {
        return;
    }
    const Point now = location();
    if (!isActive()) {
        const Point off = now - startLocation();
        // Only movement along the wanted axis counts: an offset of 3, 40 is 3 for a horizontal pan
        // and 40 for a vertical one.
        const double along = direction == Direction::Horizontal ? std::abs(off.x)
                             : direction == Direction::Vertical ? std::abs(off.y)
                                                                : off.length();
        if (along <= slop) {
            return;
        }
        // The first delta includes the distance covered within the slop, so what is dragged
        // catches up with the finger.
        delta_ = now - last_;
        last_ = now;
        setState(GestureState::Began);
        return;
    }
    delta_ = now - last_;
    last_ = now;
    setState(GestureState::Changed);
}

void PanGesture::touchesEnded(const Touch&) {
    if (!isActive()) {
        return;  // not begun: the next touches may still pan
    }
    // One is taken off for the finger that is lifting: with minTouches at 2, lifting one of two
    // gives 1 and ends the pan.
    if (touchCount() - 1 < minTouches) {
        setState(GestureState::Ended);
    }
}

// --- Swipe

void SwipeGesture::touchesBegan(const Touch&) {
    if (touchCount() > numTouchesRequired) {
        setState(GestureState::Failed);
    }
}

void SwipeGesture::touchesMoved(const Touch& t) {
    if (touchCount() != numTouchesRequired) {
        return;
    }
    // The time runs from the start of the finger that moved, while the distance below is that of
    // the mean of all fingers.
    const std::int64_t elapsed = t.timeMs - t.startTimeMs;
    if (elapsed > maxDurationMs) {
        setState(GestureState::Failed);
        return;
    }
    const Point off = location() - startLocation();
    // Mean speed in units per millisecond: 60 units in 100 ms give 0.6. With no time elapsed it is
    // 0, which avoids a division by zero.
    const double velocity = elapsed > 0 ? off.length() / elapsed : 0;
    if (velocity < minVelocity) {
        return;
    }
    Direction d;
    double along;
    // The longer axis decides and a tie goes to the horizontal one, so an offset of -20, 20 is
    // Left.
    if (std::abs(off.x) >= std::abs(off.y)) {
        d = off.x >= 0 ? Right : Left;
        along = std::abs(off.x);
    } else {
        d = off.y >= 0 ? Down : Up;
        along = std::abs(off.y);
    }
    if (along >= minOffset) {
        // The directions are bits of a mask. A swipe that is long enough but goes in a direction
        // not asked for fails at once.
        if (directions & d) {
            recognized_ = d;
            setState(GestureState::Recognized);
        } else {
            setState(GestureState::Failed);
        }
    }
}

void SwipeGesture::touchesEnded(const Touch&) {
    // Swipes are recognized while moving, so a finger that lifts before that means failure.
    setState(GestureState::Failed);
}

}  // namespace qx::scene
