/*
 * Formats amounts as text, either grouped by the locale through amounts_ or in a short form
 * computed here without a locale, and writes Roman numerals. The two shared formatters each hold
 * their own locale, so a change of language has to be set on both.
 */
#include "core/format/NumberFormatter.h"

#include <cmath>

#include "core/format/NumberFormatterUtil.h"

namespace qx::format {

namespace {

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

std::string integerText(double value) {
    if (!std::isfinite(value)) {
        return value > 0 ? "Infinity" : (value < 0 ? "-Infinity" : "NaN");
    }
    // The largest double has 309 digits before the point, so a sign and the final zero still fit.
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace

NumberFormatterUtil& NumberFormatterUtil::shared() {
    static NumberFormatterUtil formatter;
    return formatter;
}

NumberFormatter& NumberFormatter::shared() {
    static NumberFormatter formatter;
    return formatter;
}

std::string nbspToSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            out.push_back(' ');
            i += 1;
        } else if (text.compare(i, 3, "\xE2\x80\xAF") == 0) {
            out.push_back(' ');
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string NumberFormatter::format(double value, int maxDigits) {
    return nbspToSpaces(amounts_.format(value, maxDigits));
}

std::string NumberFormatter::formatWithoutSeparators(double value) {
    const double rounded = roundHalfUp(value);
    const std::size_t length = integerText(rounded).size();
    // Each full three digits after the first move one suffix up: 1500 has four digits, so power is
    // 3 / 3 = 1.
    std::size_t power = length > 0 ? (length - 1) / 3 : 0;
    if (power >= std::size(kAmountSuffixes)) {
        power = std::size(kAmountSuffixes) - 1;
    }
    // Divides the unrounded value to avoid rounding twice: 1499.5 gives 1.4995 and "1K", while the
    // rounded 1500 would give "2K".
    const double scaled = roundHalfUp(value / std::pow(1000.0, static_cast<double>(power)));
    return integerText(scaled) + std::string(kAmountSuffixes[power]);
}

double NumberFormatter::specify(double value, double offset) {
    // Zero counts as whole below and would become -0.01, so it leaves early.
    if (std::isnan(value) || value == 0) {
        return value;
    }
    const double distance = std::fabs(value - roundHalfUp(value));
    return distance == 0 || distance == 0.5 ? value + offset : value;
}

std::string NumberFormatter::arabicToRoman(std::uint32_t value) {
    static constexpr std::string_view kTables[4][10] = {
        {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
        {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
        {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
        {"", "M", "MM", "MMM", "", "", "", "", "", ""},
    };
    std::string roman;
    // Above 3999 the thousands have no digits of their own; they repeat "M".
    for (std::uint32_t thousands = value / 1000; thousands > 3; --thousands) {
        roman.push_back('M');
    }
    // For 5120 the loop above adds two "M" and rest becomes 3120, whose "MMMCXX" completes the
    // five thousands.
    std::uint32_t rest = value / 1000 > 3 ? value % 1000 + 3000 : value;
    std::string built;
    // Digits come off from the units upwards, so each numeral goes in front of those already
    // built.
    for (int place = 0; place < 4 && rest > 0; ++place, rest /= 10) {
        built.insert(0, kTables[place][rest % 10]);
    }
    return roman + built;
}

}  // namespace qx::format
