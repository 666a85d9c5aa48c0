#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qx::format {

// Dates in the current language: by the runtime's style names ("short",
// "medium", "long", "full", "none") or by a pattern of the common date letters
// ("yyyy_dd_MM__HH_mm_ss"), in local time or in UTC. Dates are milliseconds
// since 1970 UTC.
class DateTimeFormatter {
public:
    explicit DateTimeFormatter(std::string_view localeId = "");
    ~DateTimeFormatter();

    static DateTimeFormatter& shared();

    void setLocaleID(std::string_view localeIdName);
    const std::string& localeId() const { return localeId_; }
    // The zone of local time; the device's own unless set (tests pin one).
    void setLocalTimeZone(std::string_view zoneId);

    // A pattern, when given, takes the place of the styles.
    std::string format(std::int64_t date, std::string_view dateStyle = "short",
                       std::string_view timeStyle = "none", std::string_view pattern = {});
    std::string patternFormat(std::int64_t date, std::string_view pattern) {
        return format(date, "short", "none", pattern);
    }
    std::string formatUTC(std::int64_t date, std::string_view dateStyle = "short",
                          std::string_view timeStyle = "none", std::string_view pattern = {});
    std::string formatMillisecondsUTC(std::int64_t timeMilliseconds, std::string_view dateStyle = "short",
                                      std::string_view timeStyle = "none", std::string_view pattern = {}) {
        return formatUTC(timeMilliseconds, dateStyle, timeStyle, pattern);
    }
    std::string patternFormatUTC(std::int64_t date, std::string_view pattern) {
        return formatUTC(date, "short", "none", pattern);
    }

private:
    struct Icu;
    std::string formatIn(bool utc, std::int64_t date, std::string_view dateStyle, std::string_view timeStyle,
                         std::string_view pattern);

    std::string localeId_;
    std::unique_ptr<Icu> icu_;
};

}  // namespace qx::format
