/*
 * Turns frame times into a picture level that can fall but not rise during a run. The frame signal
 * feeds onFrame(), which refreshes rate_ once per full window; a separate timer feeds sample(),
 * which averages rate_ and announces a lower level.
 */
#include "video/avatar/FrameRateSensor.h"

namespace qx::video {

FrameRateSensor::FrameRateSensor(runtime::IRuntime& runtime) : runtime_(runtime) {}

FrameRateSensor::~FrameRateSensor() {
    stop();
}

FrameRateSensor::Level FrameRateSensor::levelOf(double averageRate) {
    if (averageRate < 15) {
        return WEAK;
    }
    if (averageRate < 30) {
        return MIDDLE;
    }
    return FAST;
}

void FrameRateSensor::start() {
    if (running_) {
        return;
    }
    running_ = true;
    sum_ = 0;
    samples_ = 0;
    windowFrames_ = 0;
    elapsed_ = 0;
    rate_ = NOMINAL_RATE;
    level_ = FAST;
    timer_ = runtime::ScopedTimer(runtime_, runtime_.setInterval(SAMPLE_MS, [this] { sample(); }));
    frames_ = runtime_.frame().connect([this](std::int64_t elapsedMs) { onFrame(elapsedMs); });
}

void FrameRateSensor::stop() {
    timer_ = {};
    frames_.disconnect();
    running_ = false;
}

void FrameRateSensor::onFrame(std::int64_t elapsedMs) {
    elapsed_ += static_cast<double>(elapsedMs) / 1000;
    if (++windowFrames_ == WINDOW_FRAMES) {
        // Sixty frames in 2 s give a rate of 30; a window with no measured time counts as nominal,
        // which avoids dividing by zero.
        rate_ = elapsed_ > 0 ? windowFrames_ / elapsed_ : NOMINAL_RATE;
        windowFrames_ = 0;
        elapsed_ = 0;
    }
}

void FrameRateSensor::sample() {
    sum_ += rate_;
    ++samples_;
    // The sixth sample reaches 6 * 500 = 3000 ms and decides.
    if (samples_ * SAMPLE_MS < DECISION_MS) {
        return;
    }
    const double average = sum_ / samples_;
    sum_ = 0;
    samples_ = 0;
    const Level level = levelOf(average);
    if (level < level_) {
        // Stored before the event goes out, so a listener reading level() gets the new one.
        level_ = level;
        events::Event event(CHANGE);
        dispatchEvent(event);
    }
}

}  // namespace qx::video
