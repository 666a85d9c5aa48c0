/*
 * Turns a millisecond timestamp into text through one ICU formatter that is kept and reconfigured
 * for each call. The public calls end in formatIn, which takes the caller's pattern or the
 * locale's pattern for the two styles, then sets the zone and formats. setLocaleID replaces the
 * formatter and empties the pattern cache, while both zones survive a change of language. Pattern
 * and zone are written into the one kept formatter, so calls on the same object must not overlap.
 */
#include "core/format/DateTimeFormatter.h"

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <map>
#include <utility>

#include "core/format/IcuLocale.h"

namespace qx::format {

namespace {

// Any name but these four, "none" included, gives kNone, which leaves that half out of the text.
icu::DateFormat::EStyle styleOf(std::string_view name) {
    if (name == "short") {
        return icu::DateFormat::kShort;
    }
    if (name == "medium") {
        return icu::DateFormat::kMedium;
    }
    if (name == "long") {
        return icu::DateFormat::kLong;
    }
    if (name == "full") {
        return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

}  // namespace

struct DateTimeFormatter::Icu {
    icu::Locale locale;
    std::unique_ptr<icu::SimpleDateFormat> format;
    std::unique_ptr<icu::TimeZone> local;
    std::unique_ptr<icu::TimeZone> utc;
    // The locale's pattern of each pair of styles, made once.
    std::map<std::pair<int, int>, icu::UnicodeString> stylePatterns;
};

DateTimeFormatter::DateTimeFormatter(std::string_view localeId) : icu_(std::make_unique<Icu>()) {
    // createDefault returns a copy, so a default zone changed later is not picked up here.
    icu_->local.reset(icu::TimeZone::createDefault());
    icu_->utc.reset(icu::TimeZone::createTimeZone("UTC"));
    setLocaleID(localeId);
}

DateTimeFormatter::~DateTimeFormatter() = default;

DateTimeFormatter& DateTimeFormatter::shared() {
    static DateTimeFormatter formatter;
    return formatter;
}

void DateTimeFormatter::setLocaleID(std::string_view localeIdName) {
    localeId_ = localeIdName;
    icu_->locale = detail::icuLocale(localeIdName);
    // The cached patterns belong to the former locale and would still be found under the same
    // style keys.
    icu_->stylePatterns.clear();
    UErrorCode status = U_ZERO_ERROR;
    icu_->format = std::make_unique<icu::SimpleDateFormat>(u"", icu_->locale, status);
    if (U_FAILURE(status)) {
        // ICU calls do nothing when handed a failed status, so it is cleared before the second try
        // with the root locale.
        status = U_ZERO_ERROR;
        icu_->format = std::make_unique<icu::SimpleDateFormat>(u"", icu::Locale::getRoot(), status);
    }
}

void DateTimeFormatter::setLocalTimeZone(std::string_view zoneId) {
    // An id unknown to ICU gives a zone that behaves as GMT, not null.
    icu_->local.reset(icu::TimeZone::createTimeZone(detail::fromUtf8(zoneId)));
}

std::string DateTimeFormatter::format(std::int64_t date, std::string_view dateStyle,
                                      std::string_view timeStyle, std::string_view pattern) {
    return formatIn(false, date, dateStyle, timeStyle, pattern);
}

std::string DateTimeFormatter::formatUTC(std::int64_t date, std::string_view dateStyle,
                                         std::string_view timeStyle, std::string_view pattern) {
    return formatIn(true, date, dateStyle, timeStyle, pattern);
}

std::string DateTimeFormatter::formatIn(bool utc, std::int64_t date, std::string_view dateStyle,
                                        std::string_view timeStyle, std::string_view pattern) {
    icu::SimpleDateFormat& format = *icu_->format;
    if (!pattern.empty()) {
        format.applyPattern(detail::fromUtf8(pattern));
    } else {
        const auto key =
            std::make_pair(static_cast<int>(styleOf(dateStyle)), static_cast<int>(styleOf(timeStyle)));
        auto found = icu_->stylePatterns.find(key);
        if (found == icu_->stylePatterns.end()) {
            icu::UnicodeString stylePattern;
            std::unique_ptr<icu::DateFormat> styled(icu::DateFormat::createDateTimeInstance(
                styleOf(dateStyle), styleOf(timeStyle), icu_->locale));
            // A null result or another kind of formatter fails the cast, and the empty pattern is
            // then cached for this pair.
            if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(styled.get())) {
                simple->toPattern(stylePattern);
            }
            found = icu_->stylePatterns.emplace(key, stylePattern).first;
        }
        format.applyPattern(found->second);
    }
    // setTimeZone copies its argument, so both zones stay owned by icu_.
    format.setTimeZone(utc ? *icu_->utc : *icu_->local);
    icu::UnicodeString text;
    format.format(static_cast<UDate>(date), text);
    return detail::toUtf8(text);
}

}  // namespace qx::format
