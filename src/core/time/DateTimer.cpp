/*
 * Runs update() on runtime timers and tells the listeners when the time passed or left has
 * changed. The single id in timer_ stands first for the one-shot and then for the repeating timer,
 * so stopping or rescheduling needs just one clear.
 */
#include "core/time/DateTimer.h"

#include <cmath>
#include <sstream>

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"

namespace qx {

DateTimer::DateTimer(runtime::IRuntime& runtime) : runtime_(runtime) {}

DateTimer::~DateTimer() {
    clearTimer();
}

void DateTimer::setDelay(double ms) {
    if (std::isnan(ms) || ms < 0) {
        std::ostringstream value;
        value << ms;
        throw ArgumentError("Delay '" + value.str() + "' is not valid");
    }
    delay_ = ms;
    if (isRunning()) {
        // The next update comes a full new delay from now, unlike start(), which asks for one at
        // once.
        schedule(static_cast<std::int64_t>(std::llround(delay_)));
    }
}

void DateTimer::start() {
    schedule(0);
}

void DateTimer::schedule(std::int64_t firstDelay) {
    clearTimer();
    // A one-shot for the first update, then a repeating timer with the delay.
    timer_ = runtime_.setTimeout(firstDelay, [this] {
        // The interval's id must be in timer_ before update() runs, so that a listener calling
        // stop() clears it; set afterwards, the interval would outlive the stop.
        timer_ = runtime_.setInterval(static_cast<std::int64_t>(std::llround(delay_)), [this] { update(); });
        update();
    });
}

void DateTimer::clearTimer() {
    if (timer_ != runtime::kNoTimer) {
        runtime_.clearTimer(timer_);
        timer_ = runtime::kNoTimer;
    }
}

void DateTimer::stop() {
    clearTimer();
}

void DateTimer::dispose() {
    listeners_.clear();
    clearTimer();
    clock_ = nullptr;
}

void DateTimer::update() {
    if (!clock_) {
        throw Error(CALLBACK_NULL);
    }
    const double now = clock_();
    const double passed = now - startDateTime_;
    const double left = endDateTime_ - now;
    // Moving the start or end also counts as a change, even while the clock stands still.
    if (passed != timePassed_ || left != timeLeft_) {
        timePassed_ = passed;
        timeLeft_ = left;
        listeners_.emit(*this);
    }
}

}  // namespace qx
