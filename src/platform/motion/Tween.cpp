/*
 * Turns an object's own elapsed time into property values and callbacks. The juggler calls
 * advance() with the total time; a tween subtracts its delay, finds the current run from runStart_
 * and hands a ratio to apply(), while a delayed call compares the total with its next due time.
 * Callbacks can kill or replay the object that calls them, so state_ is checked again after them.
 */
#include "platform/motion/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/Juggler.h"

namespace qx::motion {

namespace {

// Whole microseconds; beyond 30 years (or not a number) is as good as never.
std::int64_t micros(double seconds) {
    constexpr double kLongest = 1e9;
    if (!(seconds > 0)) {
        return 0;
    }
    // The cap comes before the conversion: 1e9 seconds is 1e15 microseconds, which fits in 64
    // bits. 0.25 gives 250,000.
    return std::llround(std::min(seconds, kLongest) * 1e6);
}

}  // namespace

Animatable::~Animatable() = default;

void Animatable::kill() {
    if (state_ == State::Running) {
        state_ = State::Killed;
    }
    // The juggler may hold the last reference, so nothing may use this object after remove().
    if (juggler_) {
        juggler_->remove(*this);
    }
}

// durationMicros_ is worked out from duration_, so duration_ must stay declared before it.
Tween::Tween(const void* target, double durationSeconds)
    : Animatable(target),
      duration_(std::max(0.0, durationSeconds)),
      durationMicros_(micros(duration_)),
      ease_(easingFunction(Ease::Linear)) {}

Tween& Tween::to(Property property, double value) {
    // The 0 is a placeholder; start() or finish() replaces it with the property's value at that
    // time.
    channels_.push_back(Channel{std::move(property), 0, value, false, true});
    return *this;
}

Tween& Tween::fromTo(Property property, double from, double to) {
    // Must run before the property is moved into the channel, which leaves this one's functions
    // unusable.
    if (property.set) {
        property.set(from);
    }
    channels_.push_back(Channel{std::move(property), from, to, true, true});
    return *this;
}

Tween& Tween::delay(double seconds) {
    delayMicros_ = micros(seconds);
    return *this;
}
Tween& Tween::repeat(int count) {
    repeat_ = count < 0 ? -1 : count;
    return *this;
}
Tween& Tween::repeatDelay(double seconds) {
    repeatDelayMicros_ = micros(seconds);
    return *this;
}
Tween& Tween::reverse(bool yoyo) {
    yoyo_ = yoyo;
    return *this;
}
Tween& Tween::ease(Ease e) {
    ease_ = easingFunction(e);
    return *this;
}
Tween& Tween::ease(EasingFunction fn) {
    // A null function falls back to linear, so apply() can call ease_ without a check.
    ease_ = fn ? fn : easingFunction(Ease::Linear);
    return *this;
}
Tween& Tween::group(std::string name) {
    group_ = std::move(name);
    return *this;
}
Tween& Tween::onStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Tween& Tween::onRepeat(std::function<void()> fn) {
    onRepeat_ = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

bool Tween::drives(const void* target, PropertyId id) const {
    return std::any_of(channels_.begin(), channels_.end(), [&](const Channel& c) {
        return c.active && c.property.target == target && c.property.id == id;
    });
}

// For a tween on x and y, releasing x returns false because y is still active; releasing y then
// returns true. The loop visits all channels, as one property may have been added twice.
bool Tween::release(const void* target, PropertyId id) {
    bool any = false;
    for (auto& c : channels_) {
        if (c.property.target == target && c.property.id == id) {
            c.active = false;
        }
        any = any || c.active;
    }
    return !any;
}

void Tween::start() {
    started_ = true;
    // Start values are read once and kept, so a replay begins from those of the first run and not
    // from where the property stands by then.
    if (!recorded_) {
        for (auto& c : channels_) {
            if (!c.fromGiven && c.property.get) {
                c.from = c.property.get();
            }
        }
        recorded_ = true;
    }
    if (juggler()) {
        juggler()->takeOver(*this);
    }
    call(onStart_);
}

// lastRatio_ takes the ratio before easing. From 10 to 20 with an eased value of 0.25 the setter
// gets 12.5; eased values outside 0..1 go past the ends.
void Tween::apply(double ratio) {
    lastRatio_ = ratio;
    const double eased = ease_(ratio);
    for (const auto& c : channels_) {
        if (c.active && c.property.set) {
            c.property.set(c.from + (c.to - c.from) * eased);
        }
    }
}

// One call may cross several runs. With a duration of 1 s, repeat 1 and yoyo, an elapsed 1.25 s
// first applies the end value, turns round and moves runStart_ to 1,000,000. The second pass finds
// 250,000 in the run, a ratio of 0.25, and applies 0.75 because the run is reversed.
void Tween::advance(std::int64_t elapsedMicros) {
    if (state_ != State::Running) {
        return;
    }
    const std::int64_t local = elapsedMicros - delayMicros_;
    if (local < 0) {
        return;  // still in its delay
    }
    if (!started_) {
        start();
        if (state_ != State::Running) {
            return;
        }
    }
    for (;;) {
        const std::int64_t inRun = local - runStart_;
        if (inRun < 0) {
            return;  // between runs
        }
        // Strictly less, so a run of zero length goes to the end branch and never divides by zero.
        if (inRun < durationMicros_) {
            const double r = static_cast<double>(inRun) / static_cast<double>(durationMicros_);
            apply(reversed_ ? 1 - r : r);
            call(onUpdate_);
            return;
        }
        apply(reversed_ ? 0 : 1);
        call(onUpdate_);
        if (state_ != State::Running) {
            return;
        }
        // repeat_ counts the runs after the first: 2 gives three runs.
        if (repeat_ < 0 || repeated_ < repeat_) {
            ++repeated_;
            if (yoyo_) {
                reversed_ = !reversed_;
            }
            const std::int64_t period = durationMicros_ + repeatDelayMicros_;
            // Moved by a whole period, not set to the present time, so time past the end of a run
            // counts towards the next. With a repeat delay, inRun is negative until that delay is
            // over.
            runStart_ += period;
            call(onRepeat_);
            if (state_ != State::Running || period <= 0) {
                return;  // an endless run of zero length moves once per frame
            }
            continue;
        }
        // Set before the callback, so that a replay from inside it can set Running without being
        // overwritten.
        state_ = State::Complete;
        call(onComplete_);
        return;
    }
}

void Tween::finish() {
    if (state_ != State::Running) {
        return;
    }
    // A tween still in its delay has not read its start values, and apply() needs them. onStart is
    // not called on this path.
    if (!recorded_) {
        for (auto& c : channels_) {
            if (!c.fromGiven && c.property.get) {
                c.from = c.property.get();
            }
        }
        recorded_ = true;
    }
    // With yoyo, an odd repeat count ends on a backward run: repeat 1 finishes at the start
    // values, repeat 2 at the end values. An endless tween finishes at the end values.
    const bool endReversed = yoyo_ && repeat_ > 0 ? (repeat_ % 2 == 1) : false;
    apply(endReversed ? 0 : 1);
    state_ = State::Complete;
    Juggler* j = juggler();
    call(onComplete_);
    // The callback may have removed, moved or replayed the tween. If it destroyed the juggler,
    // juggler() is null by now and j is not used.
    if (j && juggler() == j && isComplete()) {
        j->remove(*this);
    }
}

void Tween::restart() {
    state_ = State::Running;
    // Again from its own time 0, without the delay.
    delayMicros_ = 0;
    runStart_ = 0;
    repeated_ = 0;
    reversed_ = false;
    started_ = false;
    for (auto& c : channels_) {
        // Properties lost to other tweens come back. As started_ is false again, the next start()
        // takes them over from whoever drives them.
        c.active = true;
        if (recorded_ && c.property.set) {
            c.property.set(c.from);
        }
    }
}

DelayedCall::DelayedCall(double delaySeconds, std::function<void()> callback, const void* target)
    : Animatable(target), delayMicros_(micros(delaySeconds)), callback_(std::move(callback)) {}

DelayedCall& DelayedCall::repeat(int count) {
    repeat_ = count < 0 ? -1 : count;
    return *this;
}

DelayedCall& DelayedCall::group(std::string name) {
    group_ = std::move(name);
    return *this;
}

// With a delay of 0.5 s and repeat 2, calls are due at 500,000, 1,000,000 and 1,500,000. A single
// step to 1,200,000 makes the first two, so long frames lose no calls.
void DelayedCall::advance(std::int64_t elapsedMicros) {
    // Call n is due at n delays; one without a delay calls once per frame.
    while (state_ == State::Running && elapsedMicros >= (fired_ + 1) * delayMicros_) {
        // repeat_ holds the calls still to come after this one, so 0 here marks the last.
        const bool again = repeat_ < 0 || repeat_ > 0;
        if (repeat_ > 0) {
            --repeat_;
        }
        if (!again) {
            state_ = State::Complete;
        }
        ++fired_;
        if (callback_) {
            callback_();
        }
        // Without a delay the next call is already due, and an endless one would keep the loop
        // going for ever.
        if (!again || delayMicros_ <= 0) {
            return;
        }
    }
}

}  // namespace qx::motion
