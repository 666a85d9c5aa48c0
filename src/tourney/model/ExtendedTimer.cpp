/*
 * Reports the time since a tourney's start to its listeners at a fixed interval. Each report is
 * computed anew from the server clock, so a late tick adds no lasting error. The interval runs
 * only while there are listeners.
 */
#include "tourney/model/ExtendedTimer.h"

#include <algorithm>
#include <cstdint>

namespace qx::tourney {

namespace {
constexpr double kAheadLimitMs = 1000;

// NaN is handled first because casting it to an integer is undefined; other values lose their
// fraction.
std::string number(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return std::to_string(static_cast<long long>(value));
}
}  // namespace

ExtendedTimer::ExtendedTimer(runtime::IRuntime& runtime, ServerClock serverClock, double startDateTime)
    : runtime_(runtime), serverClock_(std::move(serverClock)), start_(startDateTime) {}

ExtendedTimer::~ExtendedTimer() {
    destroy();
}

bool ExtendedTimer::isValidEndDateTimeMilliseconds(double value) const {
    // At server time 10000 a start of 10999 passes and 11000 fails. A start slightly ahead
    // therefore gives a negative elapsed time.
    return !std::isnan(value) && value < serverClock_() + kAheadLimitMs;
}

ExtendedTimer::ListenerId ExtendedTimer::addTickListener(TickListener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    if (isValidEndDateTimeMilliseconds(start_)) {
        // Tells all listeners, not just the new one, and does so before the caller has the id.
        update();
        play();
    }
    return id;
}

void ExtendedTimer::removeTickListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    if (listeners_.empty()) {
        pause();
    }
}

void ExtendedTimer::update() {
    const double elapsed = serverClock_() - start_;
    // A listener may remove itself or others while it is told.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // Checks the live list, since an earlier listener in this round may have removed this one.
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const auto& e) { return e.first == id; });
        if (stillThere) {
            listener(elapsed);
        }
    }
}

void ExtendedTimer::destroy() {
    pause();
    listeners_.clear();
}

void ExtendedTimer::setDelay(double ms) {
    if (ms == delay_) {
        return;
    }
    delay_ = ms;
    update();
    // A running interval keeps its old period, so it is replaced.
    if (isPlaying()) {
        pause();
        play();
    }
}

void ExtendedTimer::setStartDateTime(double epochMs) {
    if (!isValidEndDateTimeMilliseconds(epochMs)) {
        throw TimeError("Invalid start date time: " + number(epochMs) +
                        ". Server time: " + number(serverClock_()));
    }
    if (epochMs == start_) {
        return;
    }
    start_ = epochMs;
    if (!listeners_.empty()) {
        update();
        // Does nothing when already running; the next tick uses the new start anyway.
        play();
    }
}

void ExtendedTimer::play() {
    if (isPlaying() || listeners_.empty()) {
        return;
    }
    timer_ = runtime_.setInterval(static_cast<std::int64_t>(delay_), [this] { update(); });
}

void ExtendedTimer::pause() {
    // timer_ also serves as the playing flag, so it is reset together with the interval, whose
    // callback holds this object.
    if (timer_ != runtime::kNoTimer) {
        runtime_.clearTimer(timer_);
        timer_ = runtime::kNoTimer;
    }
}

}  // namespace qx::tourney
