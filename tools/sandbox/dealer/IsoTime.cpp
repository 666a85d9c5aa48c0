/*
 * Splits epoch milliseconds into whole seconds, which gmtime_r breaks into UTC fields, and a
 * remainder for the fraction: 1500 ends in "01.500Z".
 */
#include "dealer/IsoTime.h"

#include <cstdio>
#include <ctime>

namespace sandbox::dealer {

std::string isoTime(std::int64_t epochMs) {
    const std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];  // room for any int the fields could hold
    // tm_year counts from 1900 and tm_mon from 0.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(epochMs % 1000));
    return text;
}

}  // namespace sandbox::dealer
