#pragma once

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/runtime/IRuntime.h"

namespace qx::runtime {

// A deterministic runtime for tests: time stands still until advance() moves it.
// advance(ms) fires due timers, posted callbacks and frames in time order; at the
// same instant, posted callbacks go first, then timers in the order they fell due
// (and were made), then the frame.
//
// Without an uncaught-error handler (the default) the boundary rethrows: what a
// callback throws leaves advance() as thrown, so a test sees it; the callback's
// timer, frame or posted batch is left as if it had returned. With a handler, the
// runtime reports and goes on as the application's does.
class ManualRuntime final : public IRuntime {
public:
    explicit ManualRuntime(std::int64_t frameIntervalMs = 16);

    void advance(std::int64_t ms);
    // Runs what is posted and due at the current time without moving it.
    void runPending() { advance(0); }

    std::int64_t millisecondsSinceStart() const override { return now_; }
    std::int64_t wallClockMilliseconds() const override { return wallBase_ + now_; }
    void setWallClock(std::int64_t epochMs) { wallBase_ = epochMs - now_; }

    TimerId setTimeout(std::int64_t delayMs, std::function<void()> callback) override;
    TimerId setInterval(std::int64_t periodMs, std::function<void()> callback) override;
    void clearTimer(TimerId id) override;
    void post(std::function<void()> callback) override;

    sigc::signal<void(std::int64_t)>& frame() override { return frame_; }
    sigc::signal<void()>& activated() override { return activated_; }
    sigc::signal<void()>& deactivated() override { return deactivated_; }
    bool isActive() const override { return active_; }
    sigc::signal<void()>& backKey() override { return backKey_; }
    sigc::signal<void(int, bool)>& keyDown() override { return keyDown_; }

    const PlatformFacts& platform() const override { return facts_; }
    PlatformFacts& facts() { return facts_; }
    std::string storagePath(StorageLocation location) const override;
    void setStorageRoot(std::string root) { storageRoot_ = std::move(root); }

    void exit(int code) override { exitCode_ = code; }
    std::optional<int> exitCode() const { return exitCode_; }

    void setUncaughtErrorHandler(UncaughtErrorHandler handler) override {
        errorHandler_ = std::move(handler);
    }
    void reportUncaughtError(std::exception_ptr error) override;

    // Test drivers for the runtime's own notices.
    void setActive(bool active);
    void pressBackKey();
    void pressKey(int keyCode, bool control);
    void setFramesEnabled(bool enabled) { framesEnabled_ = enabled; }

    std::size_t pendingTimers() const { return timers_.size(); }

private:
    struct Timer {
        std::int64_t due;
        std::int64_t period;  // 0 for one-shot
        std::function<void()> callback;
    };
    using Key = std::tuple<std::int64_t, std::uint64_t>;  // due, order

    bool runNextPosted();
    TimerId addTimer(std::int64_t delayMs, std::int64_t period, std::function<void()> callback);

    std::int64_t now_ = 0;
    std::int64_t wallBase_ = 1'700'000'000'000;
    std::int64_t frameInterval_;
    std::int64_t nextFrame_;
    std::int64_t lastFrame_ = 0;
    bool framesEnabled_ = true;
    bool active_ = true;
    std::uint64_t order_ = 0;
    TimerId nextId_ = 1;
    std::map<TimerId, Timer> timers_;
    std::map<Key, TimerId> queue_;
    std::vector<std::function<void()>> posted_;
    PlatformFacts facts_;
    std::string storageRoot_ = "/tmp/qx-manual-runtime";
    std::optional<int> exitCode_;
    UncaughtErrorHandler errorHandler_;
    sigc::signal<void(std::int64_t)> frame_;
    sigc::signal<void()> activated_, deactivated_, backKey_;
    sigc::signal<void(int, bool)> keyDown_;
};

}  // namespace qx::runtime
