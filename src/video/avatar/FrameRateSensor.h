#pragma once

#include <sigc++/connection.h>

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/IRuntime.h"

namespace qx::video {

// Measures the rate the scene really draws at and lowers the picture level of every
// video frame when it falls: the rate of each window of 60 frames, sampled every
// 500 ms and averaged over 3 s. The level only falls while it runs; stop and start
// bring it back to FAST. One for the run, shared by every frame.
class FrameRateSensor : public events::EventDispatcher {
public:
    static constexpr const char* CHANGE = "change";
    enum Level : int { WEAK = 0, MIDDLE = 1, FAST = 2 };
    static constexpr int WINDOW_FRAMES = 60;
    static constexpr std::int64_t SAMPLE_MS = 500;
    static constexpr std::int64_t DECISION_MS = 3000;
    static constexpr double NOMINAL_RATE = 60;

    explicit FrameRateSensor(runtime::IRuntime& runtime);
    ~FrameRateSensor() override;

    // Only when not running.
    void start();
    // The level stays until the next start.
    void stop();
    bool running() const { return running_; }
    Level level() const { return level_; }
    double currentRate() const { return rate_; }

    // The level an average rate gives: below 15 WEAK, below 30 MIDDLE, else FAST.
    static Level levelOf(double averageRate);

private:
    void onFrame(std::int64_t elapsedMs);
    void sample();

    runtime::IRuntime& runtime_;
    runtime::ScopedTimer timer_;
    sigc::connection frames_;
    bool running_ = false;
    double sum_ = 0;
    int samples_ = 0;
    double rate_ = NOMINAL_RATE;
    int windowFrames_ = 0;
    double elapsed_ = 0;
    Level level_ = FAST;
};

}  // namespace qx::video
