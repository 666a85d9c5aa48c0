#pragma once

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/IRuntime.h"

namespace qx::tourney {

// A start the clock does not accept.
class TimeError : public std::runtime_error {
public:
    explicit TimeError(const std::string& message, int id = 0) : std::runtime_error(message), id_(id) {}
    int id() const { return id_; }

private:
    int id_;
};

// The elapsed-time clock of a tourney table: while it has a listener and a valid start
// it tells every listener server time - start, at once and then every `delay` ms.
class ExtendedTimer {
public:
    using ServerClock = std::function<double()>;
    using TickListener = std::function<void(double elapsedMs)>;
    using ListenerId = std::size_t;

    ExtendedTimer(runtime::IRuntime& runtime, ServerClock serverClock, double startDateTime = std::nan(""));
    ~ExtendedTimer();
    ExtendedTimer(const ExtendedTimer&) = delete;
    ExtendedTimer& operator=(const ExtendedTimer&) = delete;

    // A number earlier than server time + 1000 ms.
    bool isValidEndDateTimeMilliseconds(double value) const;

    ListenerId addTickListener(TickListener listener);
    void removeTickListener(ListenerId id);
    std::size_t numListeners() const { return listeners_.size(); }

    // Tells every listener the elapsed time.
    void update();
    void destroy();

    double delay() const { return delay_; }
    void setDelay(double ms);
    double startDateTime() const { return start_; }
    // Throws TimeError for a start that fails the test; the old start stays.
    void setStartDateTime(double epochMs);
    bool isPlaying() const { return timer_ != runtime::kNoTimer; }

private:
    void play();
    void pause();

    runtime::IRuntime& runtime_;
    ServerClock serverClock_;
    double start_;
    double delay_ = 1000;
    runtime::TimerId timer_ = runtime::kNoTimer;
    ListenerId nextId_ = 1;
    std::vector<std::pair<ListenerId, TickListener>> listeners_;
};

}  // namespace qx::tourney
