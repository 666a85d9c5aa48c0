#pragma once

#include <functional>
#include <string>

#include "platform/runtime/IRuntime.h"

namespace qx::market {

// The server clock a card counts down on, and the loop that ticks it.
struct CardClock {
    runtime::IRuntime* runtime = nullptr;
    std::function<double()> serverNow;
};

// "HH:mm:ss" of a span as a time of day in UTC (whole days dropped); "mm:ss" with minutes only.
std::string formatTimeOfDayUTC(double milliseconds);
std::string formatMinutesUTC(double milliseconds);

}  // namespace qx::market
