/*
 * Maps a progress value t to an eased one with stateless functions that run from 0 at t = 0 to 1
 * at t = 1. Callers choose a curve by enum value, or turn a name into that value first; both
 * lookups use one table, indexed by the enum. The in-out curves pass through 0.5 at the midpoint.
 * The elastic curves leave the 0 to 1 range on the way.
 */
#include "platform/motion/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace qx::motion {

namespace {

constexpr double kPi = std::numbers::pi;

double linear(double t) {
    return t;
}
double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return -t * (t - 2);
}
// The halves meet at t = 0.5: 2 * 0.25 gives 0.5, and so does -0.5 + 2 - 1.
double quadInOut(double t) {
    return t < 0.5 ? 2 * t * t : -2 * t * t + 4 * t - 1;
}
double cubicIn(double t) {
    return t * t * t;
}
double cubicOut(double t) {
    const double u = t - 1;
    return u * u * u + 1;
}
double cubicInOut(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 + 4 * std::pow(t - 1, 3);
}
double quartIn(double t) {
    return std::pow(t, 4);
}
// The even power is positive and must be subtracted; cubicOut and quintOut add an odd power, which
// is negative for t below 1.
double quartOut(double t) {
    return 1 - std::pow(t - 1, 4);
}
double quartInOut(double t) {
    return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(t - 1, 4);
}
double quintIn(double t) {
    return std::pow(t, 5);
}
double quintOut(double t) {
    return 1 + std::pow(t - 1, 5);
}
double quintInOut(double t) {
    return t < 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5);
}
double sineIn(double t) {
    return 1 - std::cos(t * kPi / 2);
}
double sineOut(double t) {
    return std::sin(t * kPi / 2);
}
double sineInOut(double t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
// The power alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to 0; expoOut pins
// its end for the same reason.
double expoIn(double t) {
    return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double expoOut(double t) {
    return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double expoInOut(double t) {
    if (t == 0 || t == 1) {
        return t;
    }
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}
// Needs t between -1 and 1; beyond that the square root of a negative number gives NaN.
double circIn(double t) {
    return 1 - std::sqrt(1 - t * t);
}
double circOut(double t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
double circInOut(double t) {
    return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
}
double backIn(double t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
double backOut(double t) {
    const double u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}
// Both branches give 0.5 where they meet at u = 1, whatever s is: 0.5 * 1 in the first and 0.5 *
// (-1 + 2) in the second.
double backInOut(double t) {
    const double s = kBackOvershoot * 1.525;
    double u = t * 2;
    if (u < 1) {
        return 0.5 * (u * u * ((s + 1) * u - s));
    }
    u -= 2;
    return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}
// Amplitude 1, period 0.3 (0.45 for in-out), as in Penner's equations.
double elasticIn(double t) {
    // The formula alone is off by about 0.0005 at t = 0, so the ends are returned exactly.
    if (t == 0 || t == 1) {
        return t;
    }
    // A shift of a quarter period puts the sine at -1 when u = 0, so the curve arrives at 1.
    const double p = 0.3, s = p / 4;
    const double u = t - 1;
    return -(std::pow(2, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
}
double elasticOut(double t) {
    if (t == 0 || t == 1) {
        return t;
    }
    const double p = 0.3, s = p / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}
double elasticInOut(double t) {
    if (t == 0 || t == 1) {
        return t;
    }
    const double p = 0.45, s = p / 4;
    const double u = t * 2 - 1;
    if (u < 0) {
        return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * (2 * kPi) / p);
    }
    return std::pow(2, -10 * u) * std::sin((u - s) * (2 * kPi) / p) * 0.5 + 1;
}
// Four parabolas that meet at height 1, because 7.5625 is 2.75 squared; the last three dip to
// 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: t becomes -0.125 / 2.75, and the
// result is 0.015625 + 0.75 = 0.765625.
double bounceOut(double t) {
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
    return t < 0.5 ? bounceIn(t * 2) / 2 : bounceOut(t * 2 - 1) / 2 + 0.5;
}

struct Entry {
    const char* name;
    EasingFunction fn;
};

// The position of an entry is its Ease value, so the order must follow the enum. Keep the size
// equal to the number of entries: a shorter list would leave null names for easeFromName() to
// compare with.
constexpr std::array<Entry, 31> kTable = {{
    {"linear", linear},           {"quadIn", quadIn},
    {"quadOut", quadOut},         {"quadInOut", quadInOut},
    {"cubicIn", cubicIn},         {"cubicOut", cubicOut},
    {"cubicInOut", cubicInOut},   {"quartIn", quartIn},
    {"quartOut", quartOut},       {"quartInOut", quartInOut},
    {"quintIn", quintIn},         {"quintOut", quintOut},
    {"quintInOut", quintInOut},   {"sineIn", sineIn},
    {"sineOut", sineOut},         {"sineInOut", sineInOut},
    {"expoIn", expoIn},           {"expoOut", expoOut},
    {"expoInOut", expoInOut},     {"circIn", circIn},
    {"circOut", circOut},         {"circInOut", circInOut},
    {"backIn", backIn},           {"backOut", backOut},
    {"backInOut", backInOut},     {"elasticIn", elasticIn},
    {"elasticOut", elasticOut},   {"elasticInOut", elasticInOut},
    {"bounceIn", bounceIn},       {"bounceOut", bounceOut},
    {"bounceInOut", bounceInOut},
}};

}  // namespace

EasingFunction easingFunction(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // A value outside the table falls back to linear; a negative one becomes a huge index and
    // lands here too.
    return i < kTable.size() ? kTable[i].fn : linear;
}

// The match is exact, including case. When no name fits, out keeps the caller's value.
bool easeFromName(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (name == kTable[i].name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace qx::motion
