/*
 * Passes a language on to the date, number, currency and amount formatters, which setLocale
 * changes in place.
 */
#include "core/locale/LocaleFormatters.h"

#include "core/format/CurrencyFormatter.h"
#include "core/format/DateTimeFormatter.h"
#include "core/format/NumberFormatter.h"
#include "core/format/NumberFormatterUtil.h"

namespace qx::locale {

// The struct only points at the shared formatters and does not own them, so copies of it act on
// the same objects.
LocaleFormatters LocaleFormatters::shared() {
    return {&format::DateTimeFormatter::shared(), &format::NumberFormatter::shared(),
            &format::CurrencyFormatter::shared(), &format::NumberFormatterUtil::shared()};
}

// A null member is skipped, so a caller may supply just some of the formatters.
void LocaleFormatters::setLocale(std::string_view language) const {
    if (dates) {
        dates->setLocaleID(language);
    }
    if (numbers) {
        numbers->setLocaleID(language);
    }
    if (currencies) {
        currencies->setLocaleID(language);
    }
    if (amounts) {
        amounts->setLocale(language);
    }
}

}  // namespace qx::locale
