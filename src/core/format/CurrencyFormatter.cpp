/*
 * Writes money amounts with an ISO currency code in a locale's layout. setLocaleID builds the ICU
 * formatter that the other methods read, and format() sets its fraction digits on each call.
 * formatCurrencyISOCode works on the finished text: it swaps the locale's own code for the given
 * one and trims the ends.
 */
#include "core/format/CurrencyFormatter.h"

#include <unicode/numfmt.h>

#include "core/format/IcuLocale.h"

namespace qx::format {

struct CurrencyFormatter::Icu {
    std::unique_ptr<icu::NumberFormat> format;
};

CurrencyFormatter::CurrencyFormatter(std::string_view localeId) : icu_(std::make_unique<Icu>()) {
    setLocaleID(localeId);
}

CurrencyFormatter::~CurrencyFormatter() = default;

// Built on first use and the same object for all callers, so a setLocaleID on it changes the
// output for all of them.
CurrencyFormatter& CurrencyFormatter::shared() {
    static CurrencyFormatter formatter;
    return formatter;
}

void CurrencyFormatter::setLocaleID(std::string_view localeIdName) {
    localeId_ = localeIdName;
    UErrorCode status = U_ZERO_ERROR;
    // A bare language ("ru") has no currency of its own; its likely region gives one.
    icu::Locale locale = detail::icuLocale(localeIdName);
    icu::Locale withRegion = locale;
    // For example "ru" becomes ru_Cyrl_RU, whose currency is RUB. If this fails, the locale is
    // used as given.
    withRegion.addLikelySubtags(status);
    if (U_SUCCESS(status)) {
        locale = withRegion;
    }
    status = U_ZERO_ERROR;
    // The ISO style prints the code instead of a symbol, which formatCurrencyISOCode relies on to
    // find it in the text.
    icu_->format.reset(icu::NumberFormat::createInstance(locale, UNUM_CURRENCY_ISO, status));
    if (U_FAILURE(status) || !icu_->format) {
        status = U_ZERO_ERROR;
        icu_->format.reset(
            icu::NumberFormat::createInstance(icu::Locale::getRoot(), UNUM_CURRENCY_ISO, status));
    }
}

std::string CurrencyFormatter::currencyISOCode() const {
    const char16_t* code = icu_->format ? icu_->format->getCurrency() : nullptr;
    return code ? detail::toUtf8(icu::UnicodeString(code)) : std::string();
}

std::string CurrencyFormatter::format(double value, bool trailingZeros) {
    if (!icu_->format) {
        return {};
    }
    icu_->format->setMaximumFractionDigits(2);
    // Both limits replace the currency's own digit count: 5 shows as 5.00 with trailing zeros and
    // as 5 without.
    icu_->format->setMinimumFractionDigits(trailingZeros ? 2 : 0);
    icu::UnicodeString text;
    icu_->format->format(value, text);
    return detail::toUtf8(text);
}

std::string CurrencyFormatter::formatCurrencyISOCode(double value, std::string_view currencyISOCode,
                                                     bool trailingZeros) {
    std::string text = format(value, trailingZeros);
    const std::string own = this->currencyISOCode();
    if (!own.empty()) {
        // Only the label changes; the amount is not converted. When the code is not found, the
        // text keeps its own.
        const std::size_t at = text.find(own);
        if (at != std::string::npos) {
            text.replace(at, own.size(), currencyISOCode);
        }
    }
    // Trim ASCII blanks and no-break spaces at both ends.
    auto isBlank = [&](std::size_t pos, std::size_t& width) {
        if (pos < text.size() &&
            (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r')) {
            width = 1;
            return true;
        }
        // width is the blank's length in UTF-8 bytes. compare clips its range at the end of the
        // text, so a shorter tail just does not match.
        if (text.compare(pos, 2, "\xC2\xA0") == 0) {
            width = 2;
            return true;
        }
        if (text.compare(pos, 3, "\xE2\x80\xAF") == 0) {
            width = 3;
            return true;
        }
        return false;
    };
    std::size_t begin = 0;
    std::size_t width = 0;
    while (begin < text.size() && isBlank(begin, width)) {
        begin += width;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t back = 1;
        // Steps back over UTF-8 continuation bytes to the start of the last character, at most 4
        // bytes and not before begin.
        while (back < 4 && end - back > begin &&
               (static_cast<unsigned char>(text[end - back]) & 0xC0) == 0x80) {
            ++back;
        }
        // The blank must fill exactly the bytes stepped over. For "5" followed by C2 A0, back is 2
        // and width is 2, so end moves from 3 to 1.
        if (!isBlank(end - back, width) || width != back) {
            break;
        }
        end -= back;
    }
    return text.substr(begin, end - begin);
}

}  // namespace qx::format
