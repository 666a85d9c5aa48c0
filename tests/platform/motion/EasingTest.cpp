#include <gtest/gtest.h>

#include "platform/motion/Easing.h"

namespace qx::motion {
namespace {

struct EasePoint {
    Ease ease;
    double t;
    double expected;
};

class EasingValues : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EasingValues, MatchTheReferenceCurves) {
    EXPECT_NEAR(ease(GetParam().ease, GetParam().t), GetParam().expected, 1e-6);
}

// Reference values from Penner's equations.
INSTANTIATE_TEST_SUITE_P(
    Midpoints, EasingValues,
    ::testing::Values(EasePoint{Ease::Linear, 0.3, 0.3}, EasePoint{Ease::QuadIn, 0.5, 0.25},
                      EasePoint{Ease::QuadOut, 0.5, 0.75}, EasePoint{Ease::QuadInOut, 0.25, 0.125},
                      EasePoint{Ease::CubicIn, 0.5, 0.125}, EasePoint{Ease::CubicOut, 0.5, 0.875},
                      EasePoint{Ease::CubicInOut, 0.25, 0.0625}, EasePoint{Ease::QuartIn, 0.5, 0.0625},
                      EasePoint{Ease::QuartOut, 0.5, 0.9375}, EasePoint{Ease::QuintIn, 0.5, 0.03125},
                      EasePoint{Ease::QuintOut, 0.5, 0.96875}, EasePoint{Ease::SineIn, 0.5, 0.2928932},
                      EasePoint{Ease::SineOut, 0.5, 0.7071068}, EasePoint{Ease::ExpoIn, 0.5, 0.03125},
                      EasePoint{Ease::ExpoOut, 0.5, 0.96875}, EasePoint{Ease::CircIn, 0.5, 0.1339746},
                      EasePoint{Ease::CircOut, 0.5, 0.8660254}, EasePoint{Ease::BackIn, 0.5, -0.0876975},
                      EasePoint{Ease::BackOut, 0.5, 1.0876975}, EasePoint{Ease::BackInOut, 0.25, -0.0996818},
                      EasePoint{Ease::ElasticOut, 0.5, 1.015625}, EasePoint{Ease::ElasticIn, 0.5, -0.015625},
                      EasePoint{Ease::ElasticOut, 0.25, 0.9116117}, EasePoint{Ease::BounceOut, 0.5, 0.765625},
                      EasePoint{Ease::BounceOut, 0.25, 0.47265625},
                      EasePoint{Ease::BounceIn, 0.25, 0.02734375}));

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndInOutCrossesTheMiddle) {
    for (int i = 0; i <= static_cast<int>(Ease::BounceInOut); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(ease(e, 0), 0, 1e-9) << i;
        EXPECT_NEAR(ease(e, 1), 1, 1e-9) << i;
    }
    for (Ease e :
         {Ease::QuadInOut, Ease::CubicInOut, Ease::QuartInOut, Ease::QuintInOut, Ease::SineInOut,
          Ease::ExpoInOut, Ease::CircInOut, Ease::BackInOut, Ease::ElasticInOut, Ease::BounceInOut}) {
        EXPECT_NEAR(ease(e, 0.5), 0.5, 1e-9) << static_cast<int>(e);
    }
}

TEST(Easing, NamesMapToCurves) {
    Ease e = Ease::Linear;
    ASSERT_TRUE(easeFromName("backInOut", e));
    EXPECT_EQ(e, Ease::BackInOut);
    EXPECT_FALSE(easeFromName("wobble", e));
}

}  // namespace
}  // namespace qx::motion
