#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/time/Date.h"
#include "platform/runtime/IRuntime.h"

namespace qx {

// A countdown on a clock callback (features pass the server clock). After
// start() it updates at the first opportunity and then every delay; an update
// that changes the time passed or left calls the listeners with the timer. It
// never stops by itself, nor clamps: listeners stop it once timeLeft() <= 0.
//
//     timer.setCurrentDateTimeCallback([&clock] { return clock.getServerDateTime(); });
//     timer.setEndDateTime(offer.expiresAt);
//     connection_ = timer.addTimerUpdateListener([this](DateTimer& t) { showLeft(t.getLeftDate()); });
//     timer.start();
class DateTimer {
public:
    using Clock = std::function<double()>;
    using Listener = sigc::slot<void(DateTimer&)>;

    static constexpr const char* CALLBACK_NULL = "CurrentDateTimeCallback is null";

    explicit DateTimer(runtime::IRuntime& runtime);
    ~DateTimer();
    DateTimer(const DateTimer&) = delete;
    DateTimer& operator=(const DateTimer&) = delete;

    void setStartDate(Date date) { startDateTime_ = static_cast<double>(toMilliseconds(date)); }
    void setEndDate(Date date) { endDateTime_ = static_cast<double>(toMilliseconds(date)); }
    double startDateTime() const { return startDateTime_; }
    double endDateTime() const { return endDateTime_; }
    // A value that is not a number is stored as 0.
    void setStartDateTime(double ms) { startDateTime_ = std::isnan(ms) ? 0 : ms; }
    void setEndDateTime(double ms) { endDateTime_ = std::isnan(ms) ? 0 : ms; }

    double delay() const { return delay_; }
    // Not a number or negative: ArgumentError "Delay '<value>' is not valid". A
    // running timer takes the new delay at once.
    void setDelay(double ms);

    const Clock& currentDateTimeCallback() const { return clock_; }
    void setCurrentDateTimeCallback(Clock clock) { clock_ = std::move(clock); }

    double timePassed() const { return timePassed_; }
    double timeLeft() const { return timeLeft_; }

    std::size_t numListeners() const { return listeners_.size(); }
    // The connection removes the listener (disconnect, or keep it and
    // disconnect it when the listener goes); removeTimerUpdateListener does the same.
    sigc::connection addTimerUpdateListener(Listener listener) {
        return listeners_.connect(std::move(listener));
    }
    void removeTimerUpdateListener(sigc::connection& connection) { connection.disconnect(); }

    void start();
    // No more updates; the values stay.
    void stop();
    bool isRunning() const { return timer_ != runtime::kNoTimer; }
    // Removes the listeners, stops, drops the clock callback.
    void dispose();

    // One update now, as the timer does it; throws CALLBACK_NULL without a clock.
    void update();

    // The epoch plus the time passed or left: format in UTC with "mm:ss".
    Date getPassedDate() const { return dateFromMilliseconds(timePassed_); }
    Date getLeftDate() const { return dateFromMilliseconds(timeLeft_); }

private:
    void schedule(std::int64_t firstDelay);
    void clearTimer();

    runtime::IRuntime& runtime_;
    double startDateTime_ = 0;
    double endDateTime_ = 0;
    double delay_ = 1000;
    Clock clock_;
    double timePassed_ = 0;
    double timeLeft_ = 0;
    sigc::signal<void(DateTimer&)> listeners_;
    runtime::TimerId timer_ = runtime::kNoTimer;
};

}  // namespace qx
