/*
 * Turns an amount into grouped whole digits, or into a short number with a suffix when it has too
 * many digits. The constructor prepares one ICU formatter for the locale, and format()
 * reconfigures that same object for each of its two forms. Calls therefore change shared state,
 * although the result depends only on the arguments and the locale.
 */
#include "core/format/AmountFormat.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>

#include <cmath>
#include <limits>

#include "core/errors/ArgumentError.h"
#include "core/format/IcuLocale.h"

namespace qx::format {

struct AmountFormat::Icu {
    std::unique_ptr<icu::DecimalFormat> decimal;
    icu::UnicodeString grouping;
    icu::UnicodeString decimalSeparator;
};

AmountFormat::AmountFormat(std::string_view localeId) : localeId_(localeId), icu_(std::make_unique<Icu>()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> created(
        icu::NumberFormat::createInstance(detail::icuLocale(localeId), status));
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(created.get());
    if (U_FAILURE(status) || decimal == nullptr) {
        status = U_ZERO_ERROR;
        decimal = new icu::DecimalFormat(status);
        created.reset(decimal);
    }
    // Ownership passes from created to icu_; without the release both would delete the formatter.
    created.release();
    icu_->decimal.reset(decimal);

    icu::DecimalFormatSymbols symbols = *decimal->getDecimalFormatSymbols();
    icu_->grouping = symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
    icu_->decimalSeparator = symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    // symbols is a copy, so the replacement separator takes effect only once it is set back on the
    // formatter.
    if (icu_->grouping.isEmpty()) {
        icu_->grouping = u".";
        symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, icu_->grouping);
        decimal->setDecimalFormatSymbols(symbols);
    }
    // Drops trailing zeros in the short form: 1200000 gives 1.2M, not 1.20M.
    decimal->setMinimumFractionDigits(0);
}

// Defaulted here because unique_ptr needs the complete Icu to delete it.
AmountFormat::~AmountFormat() = default;
AmountFormat::AmountFormat(AmountFormat&&) noexcept = default;
AmountFormat& AmountFormat::operator=(AmountFormat&&) noexcept = default;

int AmountFormat::digitsInNumber(double value) {
    // Written as a negation so that NaN, which fails every comparison, also returns 0.
    if (!(value >= 1)) {
        return 0;
    }
    int digits = 0;
    // The finite check ends the loop for an infinite value, once power itself overflows.
    for (double power = 1; power <= value && std::isfinite(power); power *= 10) {
        ++digits;
    }
    return digits;
}

std::string AmountFormat::format(double value, int maxDigits) {
    if (std::isnan(value)) {
        value = 0;
    }
    value = std::min(value, std::numeric_limits<double>::max());
    // Zero and negative values become the smallest positive double, which prints as 0.
    value = std::max(value, std::numeric_limits<double>::denorm_min());
    if (maxDigits < 3) {
        throw ArgumentError("Invalid maxDigits count");
    }
    icu::DecimalFormat& decimal = *icu_->decimal;

    // The whole part, grouped.
    decimal.setMaximumFractionDigits(0);
    // Set on every call, since an earlier short form leaves its own digits and rounding behind.
    // Rounding down keeps 1999.9 at 1999.
    decimal.setRoundingMode(icu::DecimalFormat::kRoundDown);
    icu::UnicodeString grouped;
    decimal.format(value, grouped);
    const int32_t separator = grouped.indexOf(icu_->decimalSeparator);
    if (separator >= 0) {
        grouped.truncate(separator);
    }
    if (digitsInNumber(value) <= maxDigits) {
        return detail::toUtf8(grouped);
    }

    // Shortened: divide by the power of 1000 that leaves less than 1000; the
    // suffix counts those powers (one per digit group).
    double divisor = 1000;
    std::size_t suffix = 1;
    // With maxDigits 3, 1234567 has 7 digits: the divisor reaches 1000000, the suffix is M, and
    // 1.234567 has one whole digit, leaving 2 for the fraction, so 1.23M. The second condition
    // stops at the last suffix, beyond which the scaled number may stay at 1000 or more.
    while (value / divisor >= 1000 && suffix + 1 < std::size(kAmountSuffixes)) {
        divisor *= 1000;
        ++suffix;
    }
    const double scaled = value / divisor;
    const int fractionDigits = std::max(0, std::min(3, maxDigits - digitsInNumber(scaled)));
    decimal.setMaximumFractionDigits(fractionDigits);
    decimal.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    icu::UnicodeString shortened;
    decimal.format(scaled, shortened);
    return detail::toUtf8(shortened) + std::string(kAmountSuffixes[suffix]);
}

}  // namespace qx::format
