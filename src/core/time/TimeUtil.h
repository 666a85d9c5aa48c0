#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/Date.h"

namespace qx {

namespace format {
class DateTimeFormatter;
}

// Time units and ISO 8601 dates.
class TimeUtil {
public:
    static constexpr std::int64_t MILLISECONDS_IN_SECOND = 1000;
    static constexpr std::int64_t MILLISECONDS_IN_MINUTE = 60000;
    static constexpr std::int64_t MILLISECONDS_IN_HOUR = 3600000;
    static constexpr std::int64_t MILLISECONDS_IN_DAY = 86400000;
    static constexpr std::int64_t SECONDS_IN_MINUTE = 60;

    TimeUtil() = delete;

    static constexpr double getSecondsFromMilliseconds(double ms) { return ms / 1000.0; }
    static constexpr double getHoursFromMilliseconds(double ms) { return ms / 3600000.0; }
    static constexpr double getDaysFromMilliseconds(double ms) { return ms / 86400000.0; }
    static constexpr double getSecondsFromMinutes(double minutes) { return minutes * 60.0; }
    static constexpr double getMillisecondsFromSeconds(double seconds) { return seconds * 1000.0; }
    static constexpr double getMillisecondsFromMinutes(double minutes) { return minutes * 60000.0; }
    static constexpr double getMillisecondsFromHours(double hours) { return hours * 3600000.0; }
    static constexpr double getMillisecondsFromDays(double days) { return days * 86400000.0; }

    // The moment of an ISO 8601 text, read as UTC to the second: a date (its "-"
    // optional), then optionally "T" and the time as hours and minutes with or
    // without seconds (its ":" optional); a date alone is midnight. A fraction of
    // the second and a zone ("Z", "+03:00") are read and ignored.
    // "2019-04-12T10:20:30Z" and "20190412T102030Z" name the same moment, and
    // "2019-04-12T10:20Z" is 10:20. Any other text, or anything after these
    // parts ("2019-04-12 10:20:30"), is refused with an ArgumentError.
    static Date parseDateFromISO8601(std::string_view text);
    // "20190412T102030Z".
    static std::string formatBasicDateTimeIntoISO8601(Date date);

    // The parsed date in local time, by the styles or by the pattern when given.
    static std::string formatDateFromISO8601(format::DateTimeFormatter& formatter, std::string_view text,
                                             std::string_view dateStyle = "short",
                                             std::string_view timeStyle = "none",
                                             std::string_view pattern = {});
    // The "short" time alone when the date falls on the present local day of
    // serverNow (the server clock), else the "short" date and time.
    static std::string formatDateTimeStamp(format::DateTimeFormatter& formatter, Date date, double serverNow);
    static std::string formatDateTimeToString(format::DateTimeFormatter& formatter, Date date,
                                              double serverNow) {
        return formatDateTimeStamp(formatter, date, serverNow);
    }
    static std::string formatMillisecondsToString(format::DateTimeFormatter& formatter, double ms,
                                                  double serverNow) {
        return formatDateTimeStamp(formatter, dateFromMilliseconds(ms), serverNow);
    }
};

}  // namespace qx
