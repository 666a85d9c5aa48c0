#pragma once

#include <cmath>

namespace qx::tourney {

// The prize shown to a tenth of its largest unit (thousand, million, 10^9, 10^12, 10^15);
// below 1,000 as a whole number; NaN from 10^18 on. Halves round up.
inline double convertWinnings(double prize) {
    const double v = std::floor(prize + 0.5);
    for (int k = 1; k <= 6; ++k) {
        if (v < std::pow(10.0, 3 * k)) {
            if (k == 1) {
                return v;
            }
            const double step = std::pow(10.0, 3 * (k - 1) - 1);
            return std::floor(v / step + 0.5) * step;
        }
    }
    return std::nan("");
}

}  // namespace qx::tourney
