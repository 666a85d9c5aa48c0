#pragma once

#include <memory>

#include "platform/runtime/IRuntime.h"

namespace qx::runtime {

// The runtime of the application on Qt's event loop. A QCoreApplication (or
// QGuiApplication, for activation, screen facts and keys) must exist first.
// Activation: a phone is in the background whenever the application is not the
// active one; the desktop only while all its windows are minimised or hidden.
class QtRuntime final : public IRuntime {
public:
    explicit QtRuntime(std::int64_t frameIntervalMs = 16);
    ~QtRuntime() override;

    std::int64_t millisecondsSinceStart() const override;
    std::int64_t wallClockMilliseconds() const override;
    TimerId setTimeout(std::int64_t delayMs, std::function<void()> callback) override;
    TimerId setInterval(std::int64_t periodMs, std::function<void()> callback) override;
    void clearTimer(TimerId id) override;
    void post(std::function<void()> callback) override;
    sigc::signal<void(std::int64_t)>& frame() override;
    sigc::signal<void()>& activated() override;
    sigc::signal<void()>& deactivated() override;
    bool isActive() const override;
    sigc::signal<void()>& backKey() override;
    sigc::signal<void(int, bool)>& keyDown() override;
    const PlatformFacts& platform() const override;
    std::string storagePath(StorageLocation location) const override;
    void exit(int code) override;
    // Without a handler, errors go to the process's last resort (Boundary.h), as do
    // the handler's own.
    void setUncaughtErrorHandler(UncaughtErrorHandler handler) override;
    void reportUncaughtError(std::exception_ptr error) override;

    // Runs the loop until exit().
    int run();

private:
    void setActive(bool active);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qx::runtime
