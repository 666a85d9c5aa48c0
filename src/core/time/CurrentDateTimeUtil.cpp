/*
 * Lays a server clock over a client clock that moves only when updateTimeTick() runs. The device's
 * wall time is read once, at construction; from then on tick_ adds up the accepted steps of the
 * runtime's counter. A synchronisation stores the server's time with the tick of that moment, and
 * server now is that time plus the ticks since.
 */
#include "core/time/CurrentDateTimeUtil.h"

#include <cmath>
#include <ctime>
#include <iostream>
#include <sstream>

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"

namespace qx {

namespace {

std::string number(double value) {
    std::ostringstream out;
    // The default six digits would print 1555064430000 as 1.55506e+12; 17 keep every millisecond.
    out.precision(17);
    out << value;
    return out.str();
}

std::string formatTime(double epochMs, bool utc) {
    // Floor, not a plain cast, puts a time before 1970 in the earlier second: -500 ms gives -1,
    // not 0.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(epochMs / 1000.0));
    std::tm parts{};
    if (utc) {
        gmtime_r(&seconds, &parts);
    } else {
        localtime_r(&seconds, &parts);
    }
    char text[64];
    const std::size_t n = std::strftime(
        text, sizeof text, utc ? "%a %b %e %H:%M:%S %Y UTC" : "%a %b %e %H:%M:%S GMT%z %Y", &parts);
    return std::string(text, n);
}

}  // namespace

CurrentDateTimeUtil::CurrentDateTimeUtil(runtime::IRuntime& runtime, std::optional<LogFunction> logFunction)
    : runtime_(runtime),
      log_(logFunction ? std::move(*logFunction)
                       : LogFunction([](std::string_view line) { std::cout << line << '\n'; })),
      startWallTime_(static_cast<double>(runtime.wallClockMilliseconds())),
      startCounter_(static_cast<double>(runtime.millisecondsSinceStart())) {
    log("localeDateTimeUTC: " + number(startWallTime_));
    log("dateTimeStamp: " + number(startCounter_));
}

void CurrentDateTimeUtil::log(const std::string& line) const {
    if (log_) {
        log_("[CurrentDateTimeUtil] " + line);
    }
}

void CurrentDateTimeUtil::updateTimeTick() {
    const double counter = static_cast<double>(runtime_.millisecondsSinceStart());
    if (std::isnan(tick_)) {
        tick_ = counter;
    } else if (counter > lastCounter_ && counter - lastCounter_ < boundary_) {
        tick_ += counter - lastCounter_;
    }
    // Moves on even when the step was dropped: with the counter at 500, 12500 and 12516, the step
    // of 12000 is ignored and the next adds 16. Measured from 500 still, later steps would all
    // exceed the boundary and the clock would stand still.
    lastCounter_ = counter;
}

double CurrentDateTimeUtil::getClientUTCDateTime() const {
    return startWallTime_ + tick_ - startCounter_;
}

void CurrentDateTimeUtil::setServerUTCDateTime(double serverMs) {
    if (std::isnan(serverMs)) {
        throw ArgumentError(VALUE_NAN);
    }
    // A repeated value must not be stamped again: if 5000 arrives at tick 500, server now is 6000
    // at tick 1500, and a new stamp would set it back to 5000. An unset NaN equals nothing, so the
    // first synchronisation passes.
    if (serverMs == serverTime_) {
        return;
    }
    if (std::isnan(tick_)) {
        // Synchronised before the first frame: the clock starts here, so server
        // now never depends on an unset tick.
        updateTimeTick();
    }
    const double client = getClientUTCDateTime();
    serverTime_ = serverMs;
    delta_ = client - serverMs;
    serverStamp_ = tick_;
    // With the defaults, a client at 100000 and a server at 85000 differ by 15000, which is stored
    // as 1000; exactly 10000 is kept.
    if (std::abs(delta_) > boundary_) {
        log("Warning! 'deltaTimeMilliseconds' more than " + number(boundary_) +
            " milliSeconds. New value is: " + number(defaultDelta_));
        delta_ = defaultDelta_;
    }
    log("clientUTCDateTime: " + number(client));
    log("serverUTCDateTime: " + number(serverTime_));
    log("serverDateTimeStamp: " + number(serverStamp_));
    log("deltaTimeMilliseconds: " + number(delta_));
}

double CurrentDateTimeUtil::getServerDateTime() const {
    if (std::isnan(serverTime_)) {
        throw Error(SERVER_TIME_NAN);
    }
    return serverTime_ + (tick_ - serverStamp_);
}

std::string CurrentDateTimeUtil::toServerString() const {
    return formatTime(getServerDateTime(), false);
}
std::string CurrentDateTimeUtil::toServerUTCString() const {
    return formatTime(getServerDateTime(), true);
}

double CurrentDateTimeUtil::checkedLimit(double value) {
    if (std::isnan(value)) {
        throw ArgumentError(VALUE_NAN);
    }
    if (value < 0) {
        throw ArgumentError(VALUE_NEGATIVE);
    }
    return value;
}

void CurrentDateTimeUtil::setDefaultDeltaTimeMilliseconds(double value) {
    defaultDelta_ = checkedLimit(value);
}
// One boundary serves both the frame step and the delta check. Zero drops every step and holds the
// client clock still.
void CurrentDateTimeUtil::setBoundaryValueDeltaTimeMilliseconds(double value) {
    boundary_ = checkedLimit(value);
}

}  // namespace qx
