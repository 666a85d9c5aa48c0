/*
 * Maps a number to word form 0, 1 or 2, through ICU's plural rules if they loaded for the language
 * and through the fixed Russian rule otherwise. The constructor settles which one applies;
 * formIndex only tests whether rules_ is set.
 */
#include "core/locale/PluralRule.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

namespace qx::locale {

struct PluralRule::Rules {
    std::unique_ptr<icu::PluralRules> icu;
};

PluralRule::PluralRule() = default;

PluralRule::PluralRule(std::string_view language) : language_(language) {
    if (language_.empty()) {
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(std::string(language_).c_str()), status));
    // On failure rules_ stays null, so the Russian rule serves although language() still returns
    // the requested code.
    if (U_SUCCESS(status) && rules) {
        rules_ = std::make_unique<Rules>();
        rules_->icu = std::move(rules);
    }
}

// Defaulted here, where Rules is complete, because unique_ptr must be able to delete it.
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

int PluralRule::russianIndex(std::int32_t number) {
    // % keeps the sign, so a negative number misses each range below and ends at 2. 112 leaves 12
    // and gives 2; 22 goes on to its last digit and gives 1.
    const std::int32_t hundreds = number % 100;
    if (hundreds >= 11 && hundreds <= 14) {
        return 2;
    }
    const std::int32_t tens = number % 10;
    if (tens == 1) {
        return 0;
    }
    if (tens >= 2 && tens <= 4) {
        return 1;
    }
    return 2;
}

int PluralRule::formIndex(std::int32_t number) const {
    if (!rules_) {
        return russianIndex(number);
    }
    if (number < 0) {
        return 2;
    }
    const icu::UnicodeString keyword = rules_->icu->select(static_cast<std::int32_t>(number));
    if (keyword == u"one") {
        return 0;
    }
    if (keyword == u"two" || keyword == u"few") {
        return 1;
    }
    return 2;
}

}  // namespace qx::locale
