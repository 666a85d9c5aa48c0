#pragma once

#include <sigc++/connection.h>

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/runtime/IRuntime.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::table {

// The background-leave timer: armed by start(minutes), it counts while the application
// is in the background and raises "leave_game" when the minutes have passed there.
class IDeactivateGameListener {
public:
    static constexpr double DEFAULT_TIME_OUT = 5;
    virtual ~IDeactivateGameListener() = default;
    // std::invalid_argument "Invalid time minutes: <m>" for a value that is not above 0.
    virtual void start(double timeMinutes) = 0;
    virtual void stop() = 0;
};

class DeactivateGameListener final : public IDeactivateGameListener {
public:
    DeactivateGameListener(runtime::IRuntime& runtime, std::shared_ptr<IQXEventDispatcher> bus,
                           logging::LoggerPtr log);
    ~DeactivateGameListener() override;

    void start(double timeMinutes) override;
    void stop() override;
    bool isCounting() const { return timer_ != runtime::kNoTimer; }

private:
    void onDeactivate();
    void onActivate();
    void dropTimer();

    runtime::IRuntime& runtime_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    logging::LoggerPtr log_;
    double minutes_ = DEFAULT_TIME_OUT;
    runtime::TimerId timer_ = runtime::kNoTimer;
    sigc::connection activated_, deactivated_;
};

}  // namespace qx::table
