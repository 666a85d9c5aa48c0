#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace qx::miniGames {

// The mini wheel's numbers as pure functions: 20 sectors clockwise from the top, each
// with its multiplier (display only: the prize is the server's).
struct WheelRules {
    static constexpr int LOTS_NUM = 20;
    static constexpr double PI = 3.14159265358979323846;
    static constexpr double TOP_SPEED = 4 * PI;
    static constexpr double SECTOR = 2 * PI / LOTS_NUM;
    static constexpr double SLOW_DOWN_DURATION = 3;
    static constexpr double SPIN_UP_DURATION = 1;
    // The per-frame steps run at this rate of the runtime clock.
    static constexpr double STEP_RATE = 30;
    static constexpr std::array<std::int32_t, LOTS_NUM> MULTIPLIERS = {2, 0, 5, 0, 10, 0,  5, 2, 0, 2,
                                                                       2, 0, 2, 5, 0,  10, 0, 5, 0, 2};

    // The first sector carrying the multiplier, or none.
    static std::optional<int> sectorOf(std::int32_t multiplier);

    struct SlowDown {
        double target;    // T, radians
        double duration;  // D, seconds
    };
    // The slowdown from speed v onto sector w.
    static SlowDown slowDown(double speed, int sector);
    // An angle reduced by whole turns into (-pi, pi].
    static double normalize(double angle);
    // The angle that shows sector w's twin (19 - w, same multiplier) under the pointer at once.
    static double lastGameAngle(int sector) { return sector * SECTOR + SECTOR / 2; }
};

}  // namespace qx::miniGames
