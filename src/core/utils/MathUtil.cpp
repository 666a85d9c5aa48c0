/*
 * Counts and picks decimal digits, by powers of ten for reals and through text for integers.
 */
#include "core/utils/MathUtil.h"

#include <string>

namespace qx {

int MathUtil::digitsCount(double value) {
    if (value == 0) {
        return 1;
    }
    const double size = std::fabs(value);
    if (!std::isfinite(size)) {
        return 0;
    }
    int count = 0;
    // For 250 the powers 1, 10 and 100 count, giving 3. Infinity has returned above because this
    // loop would not end on it.
    for (double power = 1; power <= size; power *= 10) {
        ++count;
    }
    return count;
}

int MathUtil::getDigit(std::int64_t value, int index) {
    if (value <= 0 || index < 0) {
        return 0;
    }
    const std::string digits = std::to_string(value);
    if (static_cast<std::size_t>(index) >= digits.size()) {
        return 0;
    }
    return digits[static_cast<std::size_t>(index)] - '0';
}

}  // namespace qx
