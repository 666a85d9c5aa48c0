#pragma once

#include <string_view>

namespace qx::motion {

// The standard easing set. Each maps progress 0..1 to eased progress (back and
// elastic overshoot below 0 and above 1 on the way).
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

using EasingFunction = double (*)(double);

// Overshoot of the back eases.
inline constexpr double kBackOvershoot = 1.70158;

EasingFunction easingFunction(Ease ease);
inline double ease(Ease e, double t) {
    return easingFunction(e)(t);
}
// "linear", "quadOut", "backInOut", ...; false when the name is unknown.
bool easeFromName(std::string_view name, Ease& out);

}  // namespace qx::motion
