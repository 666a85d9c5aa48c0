/*
 * Finds where the mini wheel must stop and how long its slowdown takes, in radians and seconds.
 */
#include "miniGames/model/wheel/WheelRules.h"

#include <cmath>

namespace qx::miniGames {

std::optional<int> WheelRules::sectorOf(std::int32_t multiplier) {
    for (int i = 0; i < LOTS_NUM; ++i) {
        if (MULTIPLIERS[static_cast<std::size_t>(i)] == multiplier) {
            return i;
        }
    }
    return std::nullopt;
}

WheelRules::SlowDown WheelRules::slowDown(double speed, int sector) {
    const double a = -speed / SLOW_DOWN_DURATION;
    double theta = 2 * PI - sector * SECTOR;
    if (theta < 0) {
        theta += 2 * PI;
    }
    const double t = SLOW_DOWN_DURATION;
    // The distance covered while braking to rest in three seconds, plus the turn to the middle of
    // the sector. From TOP_SPEED to sector 0 that is 6π + 2π - π/20 = 7.95π, and the same
    // deceleration gives a duration of about 3.45 seconds.
    const double target = speed * t + a * t * t / 2 + theta - SECTOR / 2;
    const double duration = a != 0 ? std::sqrt(std::abs(2 * target / a)) : 0;
    return {target, duration};
}

double WheelRules::normalize(double angle) {
    // fmod keeps the sign, so one correction by a whole turn is enough: 3π/2 becomes -π/2, and -π
    // becomes π.
    double r = std::fmod(angle, 2 * PI);
    if (r > PI) {
        r -= 2 * PI;
    } else if (r <= -PI) {
        r += 2 * PI;
    }
    return r;
}

}  // namespace qx::miniGames
