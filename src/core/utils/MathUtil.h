#pragma once

#include <cmath>
#include <cstdint>

namespace qx {

class MathUtil {
public:
    MathUtil() = delete;

    // Halves go up (towards positive infinity): 2.5 -> 3, -2.5 -> -2.
    static double roundToDecimal(double value, int places) {
        const double scale = std::pow(10.0, places);
        return std::floor(value * scale + 0.5) / scale;
    }
    static double floorToDecimal(double value, int places) {
        const double scale = std::pow(10.0, places);
        return std::floor(value * scale) / scale;
    }
    static double log10(double value) { return std::log(value) / std::log(10.0); }
    static double abs(double value) { return value < 0 ? -value : value; }
    // Digits of the whole part: 1 for 0; 0 for a non-zero value below 1 in size.
    static int digitsCount(double value);
    // The decimal digit at index of a positive integer, most significant first;
    // 0 outside the digits or for a value that is not positive.
    static int getDigit(std::int64_t value, int index);
};

class NumberUtil {
public:
    NumberUtil() = delete;

    static bool isNaN(double value) { return std::isnan(value); }
    static double testIsNaN(double value, double replacement) {
        return std::isnan(value) ? replacement : value;
    }
};

}  // namespace qx
