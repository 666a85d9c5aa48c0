#include "core/time/TimeUtil.h"

#include <cstdio>

#include "core/errors/ArgumentError.h"
#include "core/format/DateTimeFormatter.h"

namespace qx {

Date TimeUtil::parseDateFromISO8601(std::string_view text) {
    std::string digits;
    digits.reserve(14);
    for (char c : text) {
        if (c == '-' || c == ':' || c == 'T' || c == 'Z') {
            continue;
        }
        if (digits.size() == 14) {
            break;
        }
        if (c < '0' || c > '9') {
            break;
        }
        digits += c;
    }
    if (digits.size() != 8 && digits.size() != 14) {
        throw ArgumentError("Invalid ISO 8601 date: '" + std::string(text) + "'");
    }
    digits.resize(14, '0');
    const auto field = [&](std::size_t at, std::size_t n) { return std::stoi(digits.substr(at, n)); };
    using namespace std::chrono;
    const year_month_day day{year(field(0, 4)), month(static_cast<unsigned>(field(4, 2))),
                             std::chrono::day(static_cast<unsigned>(field(6, 2)))};
    const int h = field(8, 2);
    const int m = field(10, 2);
    const int s = field(12, 2);
    if (!day.ok() || h > 23 || m > 59 || s > 60) {
        throw ArgumentError("Invalid ISO 8601 date: '" + std::string(text) + "'");
    }
    return Date(sys_days(day)) + hours(h) + minutes(m) + seconds(s);
}

std::string TimeUtil::formatBasicDateTimeIntoISO8601(Date date) {
    using namespace std::chrono;
    const auto dayStart = floor<days>(date);
    const year_month_day day{dayStart};
    const hh_mm_ss time{floor<seconds>(date - dayStart)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::string TimeUtil::formatDateFromISO8601(format::DateTimeFormatter& formatter, std::string_view text,
                                            std::string_view dateStyle, std::string_view timeStyle,
                                            std::string_view pattern) {
    return formatter.format(toMilliseconds(parseDateFromISO8601(text)), dateStyle, timeStyle, pattern);
}

std::string TimeUtil::formatDateTimeStamp(format::DateTimeFormatter& formatter, Date date, double serverNow) {
    const std::int64_t ms = toMilliseconds(date);
    // The formatter's own local zone decides what "today" is.
    const bool today = formatter.format(ms, "", "", "yyyyMMdd") ==
                       formatter.format(toMilliseconds(dateFromMilliseconds(serverNow)), "", "", "yyyyMMdd");
    return today ? formatter.format(ms, "none", "short") : formatter.format(ms, "short", "short");
}

}  // namespace qx
