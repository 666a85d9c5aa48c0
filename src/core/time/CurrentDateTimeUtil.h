#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/Date.h"
#include "platform/runtime/IRuntime.h"

namespace qx {

// The client clock and the server clock laid over it. The client clock starts at
// the device's wall time and then advances only by the steps between frames (a
// step of the boundary or more, ten seconds by default, is dropped: a suspended
// application does not jump). Once the server has told its time S, server now is
// S plus the client time that has passed since. The application ticks it every
// frame and synchronises it from the own user's information.
//
// Times are milliseconds since 1970 UTC as doubles: not a number means unset.
class CurrentDateTimeUtil {
public:
    using LogFunction = std::function<void(std::string_view line)>;

    static constexpr const char* SERVER_TIME_NAN = "Server dateTime is NaN";
    static constexpr const char* VALUE_NAN = "Value is NaN";
    static constexpr const char* VALUE_NEGATIVE = "Value must be greater than zero";

    // Reads the start wall time and counter now. Lines go to logFunction, each
    // prefixed "[CurrentDateTimeUtil] "; by default to the console.
    explicit CurrentDateTimeUtil(runtime::IRuntime& runtime,
                                 std::optional<LogFunction> logFunction = std::nullopt);
    CurrentDateTimeUtil(const CurrentDateTimeUtil&) = delete;
    CurrentDateTimeUtil& operator=(const CurrentDateTimeUtil&) = delete;

    // Advances the clock; once per frame.
    void updateTimeTick();

    // Not a number before the first tick.
    double getClientUTCDateTime() const;
    double getClientUTCDateTimeSeconds() const { return getClientUTCDateTime() / 1000.0; }

    // Synchronises with the server's time; the same value again changes nothing.
    void setServerUTCDateTime(double serverMs);
    // The server time of the last synchronisation; not a number before.
    double serverUTCDateTime() const { return serverTime_; }
    bool isSynchronized() const { return !std::isnan(serverTime_); }

    // Server now; throws SERVER_TIME_NAN before the first synchronisation.
    double getServerDateTime() const;
    double getServerDateTimeSeconds() const { return getServerDateTime() / 1000.0; }
    Date getServerDate() const { return dateFromMilliseconds(getServerDateTime()); }
    // Server now as local-time and UTC texts: "Fri Apr 12 13:20:30 GMT+0300 2019",
    // "Fri Apr 12 10:20:30 2019 UTC".
    std::string toServerString() const;
    std::string toServerUTCString() const;

    // Client time minus server time at the last synchronisation, bounded (logged
    // with each synchronisation; server now does not depend on it).
    double deltaTimeMilliseconds() const { return delta_; }
    double defaultDeltaTimeMilliseconds() const { return defaultDelta_; }
    void setDefaultDeltaTimeMilliseconds(double value);
    double boundaryValueDeltaTimeMilliseconds() const { return boundary_; }
    void setBoundaryValueDeltaTimeMilliseconds(double value);

    // Replaces the log output; an empty function silences the clock.
    void setLogFunction(LogFunction logFunction) { log_ = std::move(logFunction); }

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    void log(const std::string& line) const;
    static double checkedLimit(double value);

    runtime::IRuntime& runtime_;
    LogFunction log_;
    double startWallTime_;
    double startCounter_;
    double tick_ = NaN;
    double lastCounter_ = NaN;
    double serverTime_ = NaN;
    double serverStamp_ = NaN;
    double delta_ = 0;
    double defaultDelta_ = 1000;
    double boundary_ = 10000;
};

}  // namespace qx
