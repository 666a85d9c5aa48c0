#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace qx::runtime {

using TimerId = std::uint64_t;
inline constexpr TimerId kNoTimer = 0;

enum class Platform { Desktop, Android, IOS };

// Receives what a callback of the loop threw.
using UncaughtErrorHandler = std::function<void(std::exception_ptr)>;

// What the runtime says of itself and the device.
struct PlatformFacts {
    Platform platform = Platform::Desktop;
    std::string osName;          // "Linux 6.1", "Android 13", ...
    std::string runtimeVersion;  // version text of the runtime
    bool debug = false;
    bool emulator = false;
    std::string language;  // system language, "en", "ru"
    std::vector<std::string> preferredLanguages;
    int screenWidth = 0;   // pixels
    int screenHeight = 0;  // pixels
    double dpi = 96.0;
};

enum class StorageLocation {
    Application,  // read-only files packed with the application
    Data,         // private writable storage of the application
    Cache,
    Documents,  // user-visible documents folder (shared storage)
    Desktop,
};

// The application runtime every system part runs on: one thread, one loop.
// Callbacks are called on that loop, never re-entrantly from inside the call
// that scheduled them.
//
// Every timer, posted callback and listener of the runtime's notices (frame,
// activation, deactivation, back key) runs inside one error boundary: what it
// throws goes to the uncaught-error handler, never into the loop, and the loop
// goes on. A listener that throws does not keep the notice from the others.
class IRuntime {
public:
    virtual ~IRuntime() = default;

    // Monotonic milliseconds since the runtime started.
    virtual std::int64_t millisecondsSinceStart() const = 0;
    // Wall clock, milliseconds since the Unix epoch (UTC).
    virtual std::int64_t wallClockMilliseconds() const = 0;

    // One-shot and repeating timers. A cleared or fired one-shot id is dead;
    // clearing a dead id does nothing.
    virtual TimerId setTimeout(std::int64_t delayMs, std::function<void()> callback) = 0;
    virtual TimerId setInterval(std::int64_t periodMs, std::function<void()> callback) = 0;
    virtual void clearTimer(TimerId id) = 0;

    // Runs the callback on the next turn of the loop.
    virtual void post(std::function<void()> callback) = 0;

    // Per-frame tick with the milliseconds elapsed since the previous frame.
    virtual sigc::signal<void(std::int64_t)>& frame() = 0;
    virtual sigc::signal<void()>& activated() = 0;
    virtual sigc::signal<void()>& deactivated() = 0;
    virtual bool isActive() const = 0;
    // The device back key (Escape on the desktop).
    virtual sigc::signal<void()>& backKey() = 0;
    // Other presses of a keyboard: the key code and whether Control was held. A
    // runtime without a keyboard never raises it.
    virtual sigc::signal<void(int keyCode, bool control)>& keyDown() { return noKeyboard_; }

    virtual const PlatformFacts& platform() const = 0;
    virtual std::string storagePath(StorageLocation location) const = 0;

    // Ends the application's loop.
    virtual void exit(int code) = 0;

    // Where the boundary sends errors; an empty handler restores the runtime's own
    // default (see each runtime).
    virtual void setUncaughtErrorHandler(UncaughtErrorHandler handler) = 0;
    // Hands an error to that handler; for adapters that call into the system from
    // platform events of their own (window input). See Boundary.h.
    virtual void reportUncaughtError(std::exception_ptr error) = 0;

private:
    sigc::signal<void(int, bool)> noKeyboard_;
};

// Owns a timer and clears it when it goes, so a callback never outlives its owner.
class ScopedTimer {
public:
    ScopedTimer() = default;
    ScopedTimer(IRuntime& runtime, TimerId id) : runtime_(&runtime), id_(id) {}
    ScopedTimer(ScopedTimer&& other) noexcept { *this = std::move(other); }
    ScopedTimer& operator=(ScopedTimer&& other) noexcept {
        if (this != &other) {
            clear();
            runtime_ = other.runtime_;
            id_ = other.id_;
            other.id_ = kNoTimer;
        }
        return *this;
    }
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;
    ~ScopedTimer() { clear(); }

    void clear() {
        if (runtime_ && id_ != kNoTimer) {
            runtime_->clearTimer(id_);
        }
        id_ = kNoTimer;
    }
    bool active() const { return id_ != kNoTimer; }
    TimerId id() const { return id_; }

private:
    IRuntime* runtime_ = nullptr;
    TimerId id_ = kNoTimer;
};

}  // namespace qx::runtime
