#pragma once

#include <string>
#include <string_view>

#include "core/format/AmountFormat.h"

namespace qx::format {

// Amounts for the table, lobby and tourney views: the whole part grouped in the
// current language, shortened beyond maxDigits digits ("1.5M"); no-break
// spaces of the locale stay.
class NumberFormatterUtil {
public:
    NumberFormatterUtil() = default;
    explicit NumberFormatterUtil(std::string_view localeId) : amounts_(localeId) {}

    // The formatter of the run; the change of language sets its locale.
    static NumberFormatterUtil& shared();

    void setLocale(std::string_view localeIdName) { amounts_ = AmountFormat(localeIdName); }
    const std::string& localeId() const { return amounts_.localeId(); }

    // Throws ArgumentError "Invalid maxDigits count" when maxDigits < 3.
    std::string formatNumberString(double value, int maxDigits = AmountFormat::kNoLimit) {
        return amounts_.format(value, maxDigits);
    }
    static int digitsInNumber(double value) { return AmountFormat::digitsInNumber(value); }

private:
    AmountFormat amounts_;
};

}  // namespace qx::format
