/*
 * Turns ISO 8601 text into a UTC moment and back, and renders moments for display through a
 * DateTimeFormatter. Parsing moves one cursor over the text in a fixed order: date, time,
 * fraction, zone, end of text. A part that fails ends in the same ArgumentError as the others, and
 * calendar and clock ranges are checked only once the whole text has been read. The display
 * functions turn a Date into milliseconds and leave the wording to the formatter.
 */
#include "core/time/TimeUtil.h"

#include <cstdio>
#include <optional>

#include "core/errors/ArgumentError.h"
#include "core/format/DateTimeFormatter.h"

namespace qx {

namespace {

// Reads an ISO 8601 text front to back; every part has to be read, or the text is refused.
class Iso8601Reader {
public:
    explicit Iso8601Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    bool skip(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool nextIsDigit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }
    // Exactly `count` digits, or nothing read.
    std::optional<int> number(std::size_t count) {
        if (at_ + count > text_.size()) {
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text_[at_ + i];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        // Moves only once all the digits have passed, so a failed read leaves the cursor in place.
        at_ += count;
        return value;
    }
    void skipDigits() {
        while (nextIsDigit()) {
            ++at_;
        }
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

Date TimeUtil::parseDateFromISO8601(std::string_view text) {
    const auto refused = [&] { return ArgumentError("Invalid ISO 8601 date: '" + std::string(text) + "'"); };
    Iso8601Reader in(text);
    // The date: year, month, day, each "-" between them optional.
    const auto y = in.number(4);
    in.skip('-');
    const auto mo = in.number(2);
    in.skip('-');
    const auto d = in.number(2);
    if (!y || !mo || !d) {
        throw refused();
    }
    // The time of day, when there is one: hours and minutes, seconds optional, ":" optional.
    int h = 0;
    int m = 0;
    int sec = 0;
    // A digit directly after the date starts the time as well, so "20190412102030" is read like
    // "20190412T102030". A "T" with nothing behind it is refused, because the hours are then
    // missing.
    if (in.skip('T') || in.nextIsDigit()) {
        const auto hours = in.number(2);
        in.skip(':');
        const auto minutes = in.number(2);
        if (!hours || !minutes) {
            throw refused();
        }
        h = *hours;
        m = *minutes;
        if (in.skip(':') || in.nextIsDigit()) {
            const auto seconds = in.number(2);
            if (!seconds) {
                throw refused();
            }
            sec = *seconds;
        }
        // A fraction of the second is read and dropped.
        if (in.skip('.') || in.skip(',')) {
            if (!in.nextIsDigit()) {
                throw refused();
            }
            in.skipDigits();
        }
    }
    // The zone is read and dropped: the text counts as UTC.
    if (!in.skip('Z') && (in.skip('+') || in.skip('-'))) {
        if (!in.number(2)) {
            throw refused();
        }
        const bool colon = in.skip(':');
        // Zone minutes may be left out, but not after a colon: "+03" and "+0300" pass, "+03:" is
        // refused.
        if ((colon || in.nextIsDigit()) && !in.number(2)) {
            throw refused();
        }
    }
    if (!in.atEnd()) {
        throw refused();
    }
    using namespace std::chrono;
    const year_month_day day{year(*y), month(static_cast<unsigned>(*mo)),
                             std::chrono::day(static_cast<unsigned>(*d))};
    // ok() knows month lengths and leap years, so 2019-02-29 is refused and 2020-02-29 passes.
    // Second 60 passes too and rolls over in the sum below: 23:59:60 becomes 00:00:00 of the next
    // day.
    if (!day.ok() || h > 23 || m > 59 || sec > 60) {
        throw refused();
    }
    return Date(sys_days(day)) + hours(h) + minutes(m) + seconds(sec);
}

std::string TimeUtil::formatBasicDateTimeIntoISO8601(Date date) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day is not negative before 1970 either: one
    // second before the epoch gives 1969-12-31 and 23:59:59.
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
    // A text that does not parse throws before the formatter is called.
    return formatter.format(toMilliseconds(parseDateFromISO8601(text)), dateStyle, timeStyle, pattern);
}

std::string TimeUtil::formatDateTimeStamp(format::DateTimeFormatter& formatter, Date date, double serverNow) {
    const std::int64_t ms = toMilliseconds(date);
    // The formatter's own local zone decides what "today" is.
    const bool today = formatter.format(ms, "", "", "yyyyMMdd") ==
                       formatter.format(toMilliseconds(dateFromMilliseconds(serverNow)), "", "", "yyyyMMdd");
    // Calendar days are compared, not elapsed time: a moment ten minutes before local midnight,
    // seen ten minutes after it, gets the date as well.
    return today ? formatter.format(ms, "none", "short") : formatter.format(ms, "short", "short");
}

}  // namespace qx
