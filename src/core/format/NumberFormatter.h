#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/format/AmountFormat.h"

namespace qx::format {

// Amounts for the market, exchange and reward views: the rule of
// NumberFormatterUtil with no-break spaces turned into plain spaces; also the
// short form without separators, the nudge of whole and half values, and Roman
// numerals.
class NumberFormatter {
public:
    NumberFormatter() = default;
    explicit NumberFormatter(std::string_view localeId) : amounts_(localeId) {}

    static NumberFormatter& shared();

    void setLocaleID(std::string_view localeIdName) { amounts_ = AmountFormat(localeIdName); }
    const std::string& localeId() const { return amounts_.localeId(); }

    // Throws ArgumentError "Invalid maxDigits count" when maxDigits < 3.
    std::string format(double value, int maxDigits = AmountFormat::kNoLimit);

    // 999 -> "999", 1500 -> "2K", 999999 -> "1000K"; no locale takes part.
    static std::string formatWithoutSeparators(double value);
    // A whole or half value moved by the offset (3 -> 2.99); others unchanged.
    static double specify(double value, double offset = -0.01);
    // 0..3999: 1994 -> "MCMXCIV"; 0 -> "".
    static std::string arabicToRoman(std::uint32_t value);

private:
    AmountFormat amounts_;
};

// Every no-break space (U+00A0, and the narrow U+202F some locales group
// with) becomes a plain blank.
std::string nbspToSpaces(std::string_view text);

}  // namespace qx::format
