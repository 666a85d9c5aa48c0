#include "platform/motion/Tween.h"

#include <algorithm>

#include "platform/motion/Juggler.h"

namespace qx::motion {

Animatable::~Animatable() = default;

void Animatable::kill() {
    if (state_ == State::Running) {
        state_ = State::Killed;
    }
    if (juggler_) {
        juggler_->remove(*this);
    }
}

Tween::Tween(const void* target, double durationSeconds)
    : Animatable(target), duration_(std::max(0.0, durationSeconds)), ease_(easingFunction(Ease::Linear)) {}

Tween& Tween::to(Property property, double value) {
    channels_.push_back(Channel{std::move(property), 0, value, false, true});
    return *this;
}

Tween& Tween::fromTo(Property property, double from, double to) {
    if (property.set) {
        property.set(from);
    }
    channels_.push_back(Channel{std::move(property), from, to, true, true});
    return *this;
}

Tween& Tween::delay(double seconds) {
    delay_ = delayLeft_ = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::repeat(int count) {
    repeat_ = count < 0 ? -1 : count;
    return *this;
}
Tween& Tween::repeatDelay(double seconds) {
    repeatDelay_ = std::max(0.0, seconds);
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

void Tween::apply(double ratio) {
    lastRatio_ = ratio;
    const double eased = ease_(ratio);
    for (const auto& c : channels_) {
        if (c.active && c.property.set) {
            c.property.set(c.from + (c.to - c.from) * eased);
        }
    }
}

void Tween::advance(double seconds) {
    if (state_ != State::Running) {
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 1e-9) {
            return;
        }
        seconds = std::max(0.0, -delayLeft_);
        delayLeft_ = 0;
    }
    if (!started_) {
        start();
        if (state_ != State::Running) {
            return;
        }
    }
    cycleTime_ += seconds;
    for (;;) {
        if (cycleTime_ < 0) {
            return;  // between runs
        }
        // Frame times add up in floating point; a hair short of the end is the end.
        if (cycleTime_ < duration_ - 1e-9) {
            const double r = cycleTime_ / duration_;
            apply(reversed_ ? 1 - r : r);
            call(onUpdate_);
            return;
        }
        apply(reversed_ ? 0 : 1);
        call(onUpdate_);
        if (state_ != State::Running) {
            return;
        }
        if (repeat_ < 0 || repeated_ < repeat_) {
            ++repeated_;
            if (yoyo_) {
                reversed_ = !reversed_;
            }
            cycleTime_ -= duration_ + repeatDelay_;
            call(onRepeat_);
            if (state_ != State::Running || duration_ + repeatDelay_ <= 0) {
                return;  // an endless run of zero length moves once per frame
            }
            continue;
        }
        state_ = State::Complete;
        call(onComplete_);
        return;
    }
}

void Tween::finish() {
    if (state_ != State::Running) {
        return;
    }
    if (!recorded_) {
        for (auto& c : channels_) {
            if (!c.fromGiven && c.property.get) {
                c.from = c.property.get();
            }
        }
        recorded_ = true;
    }
    const bool endReversed = yoyo_ && repeat_ > 0 ? (repeat_ % 2 == 1) : false;
    apply(endReversed ? 0 : 1);
    state_ = State::Complete;
    Juggler* j = juggler();
    call(onComplete_);
    if (j && juggler() == j && isComplete()) {
        j->remove(*this);
    }
}

void Tween::restart() {
    state_ = State::Running;
    delayLeft_ = 0;
    cycleTime_ = 0;
    repeated_ = 0;
    reversed_ = false;
    started_ = false;
    for (auto& c : channels_) {
        c.active = true;
        if (recorded_ && c.property.set) {
            c.property.set(c.from);
        }
    }
}

DelayedCall::DelayedCall(double delaySeconds, std::function<void()> callback, const void* target)
    : Animatable(target),
      delay_(std::max(0.0, delaySeconds)),
      left_(delay_),
      callback_(std::move(callback)) {}

DelayedCall& DelayedCall::repeat(int count) {
    repeat_ = count < 0 ? -1 : count;
    return *this;
}

DelayedCall& DelayedCall::group(std::string name) {
    group_ = std::move(name);
    return *this;
}

void DelayedCall::advance(double seconds) {
    left_ -= seconds;
    while (state_ == State::Running && left_ <= 1e-9) {
        const bool again = repeat_ < 0 || repeat_ > 0;
        if (repeat_ > 0) {
            --repeat_;
        }
        if (!again) {
            state_ = State::Complete;
        }
        if (callback_) {
            callback_();
        }
        if (!again || delay_ <= 0) {
            return;
        }
        left_ += delay_;
    }
}

}  // namespace qx::motion
