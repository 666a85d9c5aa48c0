#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace qx {

// A moment in UTC to the millisecond; what the system calls a date.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

inline Date dateFromMilliseconds(std::int64_t epochMs) {
    return Date(std::chrono::milliseconds(epochMs));
}
// A value that is not a number gives the epoch.
inline Date dateFromMilliseconds(double epochMs) {
    return dateFromMilliseconds(std::isfinite(epochMs) ? static_cast<std::int64_t>(std::llround(epochMs))
                                                       : 0);
}
inline std::int64_t toMilliseconds(Date date) {
    return date.time_since_epoch().count();
}

}  // namespace qx
