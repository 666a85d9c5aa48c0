#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>

#include "platform/runtime/IRuntime.h"

namespace qx::video {

// A periodic pass-or-miss test with change reports: repeatCount misses in a row make
// the state inactive, a pass makes it active; after every start and stop the first
// inactive result is reported although the state already is inactive.
class StreamActiveChecker {
public:
    explicit StreamActiveChecker(runtime::IRuntime& runtime) : runtime_(runtime) {}

    int delay() const { return delay_; }
    // Applies to a running timer at once.
    void setDelay(int milliseconds);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    void setCheckCallback(std::function<bool()> callback) { check_ = std::move(callback); }
    const std::function<bool()>& checkCallback() const { return check_; }

    void start();
    void stop();
    sigc::connection addChangeListener(std::function<void(bool)> listener);
    void removeAllListeners();
    void dispose();
    // One test, as the timer runs it. Throws "Check callback must be not null" without one.
    void tick();
    bool running() const { return timer_.active(); }

private:
    void report(bool active);

    runtime::IRuntime& runtime_;
    int delay_ = 1000;
    int repeatCount_ = 0;
    std::function<bool()> check_;
    int misses_ = 0;
    bool state_ = false;
    bool firstInactive_ = true;
    std::shared_ptr<sigc::signal<void(bool)>> changes_;
    runtime::ScopedTimer timer_;
};

}  // namespace qx::video
