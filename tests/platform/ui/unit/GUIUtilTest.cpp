#include <gtest/gtest.h>

#include "platform/ui/DebugUtils.h"
#include "platform/ui/GUIUtil.h"

namespace qx::ui {
namespace {

TEST(GUIUtil, RomanNumeralsPlaceByPlace) {
    struct Case {
        unsigned value;
        const char* roman;
    };
    for (const Case& c : {Case{0, ""}, Case{10, "X"}, Case{4, "IV"}, Case{1994, "MCMXCIV"},
                          Case{3999, "MMMCMXCIX"}, Case{4000, "MMMM"}, Case{5049, "MMMMMXLIX"}}) {
        EXPECT_EQ(GUIUtil::arabicToRoman(c.value), c.roman) << c.value;
    }
}

TEST(GUIUtil, PositionsOnACircle) {
    EXPECT_DOUBLE_EQ(GUIUtil::getXpositionOnCircle(0, 10), 10);
    EXPECT_DOUBLE_EQ(GUIUtil::getYpositionOnCircle(0, 10), 0);
    EXPECT_NEAR(GUIUtil::getYpositionOnCircle(M_PI / 2, 10), 10, 1e-12);
}

// A drawing of 20 x 10 that records what it was asked to paint.
struct Recorded {
    scene::Matrix m;
    std::optional<scene::Rect> clip;
    int w = 0, h = 0;
};
NativeDisplayObject drawing(Recorded& r) {
    return NativeDisplayObject(20, 10,
                               [&r](scene::Bitmap& b, const scene::Matrix& m, std::optional<scene::Rect> c) {
                                   r = {m, c, b.width(), b.height()};
                               });
}

TEST(GUIUtil, TextureOfANativeDrawingAtTheScale) {
    struct Case {
        double w, h, scale;
        int pixelsW, pixelsH;
        double unitsW;
    };
    for (const Case& c :
         {Case{10.7, 5.3, 2, 21, 11, 10.5}, Case{0, 5, 2, 2, 10, 1}, Case{20, 10, 3, 60, 30, 20}}) {
        Recorded r;
        auto texture = GUIUtil::getTextureFromNativeDO(drawing(r), c.w, c.h, c.scale);
        EXPECT_EQ(r.w, c.pixelsW) << c.w;
        EXPECT_EQ(r.h, c.pixelsH) << c.h;
        EXPECT_DOUBLE_EQ(texture->width(), c.unitsW);
    }
}

TEST(GUIUtil, TheTransformIsScaledWithItsTranslationAndTheClipIsCopied) {
    Recorded r;
    auto object = drawing(r);
    object.x = 3;
    object.scaleX = 2;  // 40 x 10
    const scene::Rect clip{1, 2, 3, 4};
    std::optional<scene::Rect> callers = clip;
    GUIUtil::getTextureFromNativeDO(object, 20, 10, 2, std::nullopt, callers);
    EXPECT_EQ(r.m, (scene::Matrix{2, 0, 0, 2, 3, 0})) << "own transform x (0.5 x 2, 1 x 2)";
    EXPECT_EQ(r.clip, (scene::Rect{2, 4, 6, 8}));
    EXPECT_EQ(callers, clip) << "the caller's rectangle is not changed";
    GUIUtil::getTextureFromNativeDO(object, 40, 10, 1, scene::Matrix::translation(5, 5));
    EXPECT_EQ(r.m, (scene::Matrix{1, 0, 0, 1, 5, 5}));
}

TEST(DebugUtils, TagsTellLiveInstancesApart) {
    int a = 0, b = 0;
    EXPECT_FALSE(DebugUtils::getObjectMemoryHash(nullptr).has_value());
    EXPECT_EQ(DebugUtils::getObjectMemoryHash(&a), DebugUtils::getObjectMemoryHash(&a));
    EXPECT_NE(DebugUtils::getObjectMemoryHash(&a), DebugUtils::getObjectMemoryHash(&b));
    EXPECT_EQ(DebugUtils::getObjectMemoryHash(&a)->front(), '@');
}

}  // namespace
}  // namespace qx::ui
