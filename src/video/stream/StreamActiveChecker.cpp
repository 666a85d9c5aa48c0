/*
 * Turns a repeated pass-or-miss test into change reports. start() runs tick() on an interval;
 * tick() counts misses in a row, and report() passes on only a changed state, except for the first
 * inactive result.
 */
#include "video/stream/StreamActiveChecker.h"

#include <stdexcept>

namespace qx::video {

void StreamActiveChecker::setDelay(int milliseconds) {
    delay_ = milliseconds;
    if (timer_.active()) {
        timer_ = runtime::ScopedTimer(runtime_, runtime_.setInterval(delay_, [this] { tick(); }));
    }
}

void StreamActiveChecker::start() {
    stop();
    timer_ = runtime::ScopedTimer(runtime_, runtime_.setInterval(delay_, [this] { tick(); }));
}

void StreamActiveChecker::stop() {
    firstInactive_ = true;
    misses_ = 0;
    state_ = false;
    timer_.clear();
}

sigc::connection StreamActiveChecker::addChangeListener(std::function<void(bool)> listener) {
    if (!changes_) {
        changes_ = std::make_shared<sigc::signal<void(bool)>>();
    }
    return changes_->connect(std::move(listener));
}

void StreamActiveChecker::removeAllListeners() {
    changes_.reset();
}

void StreamActiveChecker::dispose() {
    removeAllListeners();
    stop();
}

void StreamActiveChecker::tick() {
    if (!check_) {
        throw std::logic_error("Check callback must be not null");
    }
    // The test has returned before report() runs, so a listener may install another one.
    if (check_()) {
        misses_ = 0;
        report(true);
        return;
    }
    ++misses_;
    // Equality reports a run of misses once: with a count of 3, the third miss reports and the
    // fourth does not.
    if (misses_ == repeatCount_) {
        report(false);
    }
}

void StreamActiveChecker::report(bool active) {
    // state_ begins as false, so without firstInactive_ a test that never passed would go
    // unreported.
    if (active == state_ && !(!active && firstInactive_)) {
        return;
    }
    firstInactive_ = false;
    state_ = active;
    if (changes_) {
        // A listener may swap the listeners (the watchdog changes phase): keep the
        // signal alive through the emission.
        auto keep = changes_;
        keep->emit(active);
    }
}

}  // namespace qx::video
