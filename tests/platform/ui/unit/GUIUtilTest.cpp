/*
 * Checks the numeral, circle, drawing and screen capture helpers by their results, and object tags
 * by comparing them. Two stand-alone drawings carry the bitmap tests: one writes down the matrix,
 * clip and bitmap size it is given, the other paints a red and a blue half so that single pixels
 * show where a transform or clip put them. Captures run on a small stage with one red quad, where
 * positions in the picture can be worked out by hand from the quad's place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"
#include "platform/ui/DebugUtils.h"
#include "platform/ui/GUIUtil.h"

namespace qx::ui {
namespace {

TEST(GUIUtil, RomanNumeralsPlaceByPlace) {
    struct Case {
        unsigned value;
        const char* roman;
    };
    // Each decimal place is written by itself: 1994 is M, CM, XC, IV, and 5049 is five Ms, nothing
    // for the hundreds, XL, IX. Thousands simply repeat M, so values above 3999 still give a
    // result, and 0 gives an empty string.
    for (const Case& c : {Case{0, ""}, Case{10, "X"}, Case{4, "IV"}, Case{1994, "MCMXCIV"},
                          Case{3999, "MMMCMXCIX"}, Case{4000, "MMMM"}, Case{5049, "MMMMMXLIX"}}) {
        EXPECT_EQ(GUIUtil::arabicToRoman(c.value), c.roman) << c.value;
    }
}

TEST(GUIUtil, PositionsOnACircle) {
    // The first argument is the angle in radians and the second the radius, so angle 0 lies at
    // (10, 0) and a quarter turn at y = 10.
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
// The lambda keeps a reference to r, so r must outlive the drawing. Every paint overwrites the
// whole record, which therefore tells about the last paint.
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
    // The pixel size is the asked size times the scale, rounded to the nearest: 10.7 x 2 = 21.4
    // gives 21 and 5.3 x 2 = 10.6 gives 11. The width in units is taken back from the pixels, 21 /
    // 2 = 10.5, not from the 10.7 asked for. A width of 0 comes out as one unit, here 2 pixels.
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
    // The object is 40 wide through its scaleX and is asked for at 20, hence the fit of 0.5. With
    // the scale of 2 that gives 2 x 0.5 x 2 = 2 across, 1 x 1 x 2 = 2 down, and an offset of 3 x
    // 0.5 x 2 = 3.
    EXPECT_EQ(r.m, (scene::Matrix{2, 0, 0, 2, 3, 0})) << "own transform x (0.5 x 2, 1 x 2)";
    EXPECT_EQ(r.clip, (scene::Rect{2, 4, 6, 8}));
    EXPECT_EQ(callers, clip) << "the caller's rectangle is not changed";
    GUIUtil::getTextureFromNativeDO(object, 40, 10, 1, scene::Matrix::translation(5, 5));
    // A matrix passed in stands in place of the object's own transform: neither scaleX 2 nor x 3
    // shows in the result.
    EXPECT_EQ(r.m, (scene::Matrix{1, 0, 0, 1, 5, 5}));
}

// A drawing of 4 x 2 pixels: red at the left half, blue at the right, painted pixel by
// pixel through the transform (nearest), inside the clip.
NativeDisplayObject halves() {
    return NativeDisplayObject(
        4, 2, [](scene::Bitmap& b, const scene::Matrix& m, std::optional<scene::Rect> c) {
            // Painting goes backwards, from target pixel to source point, so an enlarged drawing
            // has no holes. The matrix must be invertible.
            const scene::Matrix back = m.inverted();
            for (int y = 0; y < b.height(); ++y) {
                for (int x = 0; x < b.width(); ++x) {
                    // Pixel centres are tested against half-open edges, so a clip from 0 to 1
                    // holds column 0 (centre 0.5) and not column 1 (centre 1.5).
                    if (c && !(x + 0.5 >= c->x && x + 0.5 < c->right() && y + 0.5 >= c->y &&
                               y + 0.5 < c->bottom())) {
                        continue;
                    }
                    const scene::Point p = back.map({x + 0.5, y + 0.5});
                    // Pixels that map outside the 4 x 2 area are left as they were, which lets the
                    // tests tell unpainted from painted.
                    if (p.x >= 0 && p.x < 4 && p.y >= 0 && p.y < 2) {
                        b.setPixel(x, y, p.x < 2 ? scene::Color::rgb(0xFF0000) : scene::Color::rgb(0x0000FF));
                    }
                }
            }
        });
}

scene::Bitmap drawn(const NativeDisplayObject& object, int w, int h, const scene::Matrix& m = {}) {
    // The target starts transparent, so a pixel that still compares equal to transparent was not
    // painted.
    scene::Bitmap target(w, h, scene::Color::transparent());
    object.paint(target, m, std::nullopt);
    return target;
}

TEST(GUIUtil, CropBitmapSizesItsCanvasFromTheSourceUnlessGiven) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::optional<double> w, h;
        double expectW, expectH;
    };
    // An absent size, 0 and NaN all fall back to the source's 4 x 2. Fractions are cut, not
    // rounded, so 3.9 gives 3, and a canvas may be larger than its source.
    for (const Case& c : {Case{{}, {}, 4, 2}, Case{0.0, nan, 4, 2}, Case{3.9, 1.2, 3, 1}, Case{8, 2, 8, 2}}) {
        const NativeDisplayObject crop = GUIUtil::cropBitmap(halves(), c.w, c.h);
        EXPECT_EQ(crop.width(), c.expectW) << c.w.value_or(-1);
        EXPECT_EQ(crop.height(), c.expectH) << c.h.value_or(-1);
    }
}

TEST(GUIUtil, CropBitmapKeepsWhatTheTransformAndTheClipLetThrough) {
    // Shifted two to the left: only the blue half stays, on the canvas's left.
    const auto shifted = drawn(GUIUtil::cropBitmap(halves(), 4, 2, scene::Matrix::translation(-2, 0)), 4, 2);
    // Column 0 has its centre at 0.5, which maps back to 2.5 in the source, the blue half. Column
    // 2 maps back to 4.5, beyond the drawing, and stays transparent.
    EXPECT_EQ(shifted.pixel(0, 0), scene::Color::rgb(0x0000FF));
    EXPECT_EQ(shifted.pixel(1, 1), scene::Color::rgb(0x0000FF));
    EXPECT_EQ(shifted.pixel(2, 0), scene::Color::transparent());
    // The clip keeps the first column only.
    const auto clipped =
        drawn(GUIUtil::cropBitmap(halves(), {}, {}, std::nullopt, scene::Rect{0, 0, 1, 2}), 4, 2);
    EXPECT_EQ(clipped.pixel(0, 1), scene::Color::rgb(0xFF0000));
    EXPECT_EQ(clipped.pixel(1, 1), scene::Color::transparent());
    // Erasing from a transparent canvas leaves nothing.
    const auto erased = drawn(
        GUIUtil::cropBitmap(halves(), {}, {}, std::nullopt, std::nullopt, false, BlendMode::ERASE), 4, 2);
    // This pixel is red in the plain crop, so its absence comes from the blend mode.
    EXPECT_EQ(erased.pixel(0, 0), scene::Color::transparent());
}

TEST(GUIUtil, ACroppedBitmapIsDrawnThroughItsTransformNearestOrSmoothed) {
    const NativeDisplayObject sharp = GUIUtil::cropBitmap(halves());
    // Twice the size: 8 x 4, red then blue; the target keeps what lies under transparency.
    scene::Bitmap target(9, 4, scene::Color::rgb(0x00FF00));
    sharp.paint(target, scene::Matrix::scaling(2, 2), std::nullopt);
    // Column 3 maps back to 3.5 / 2 = 1.75, still red, and column 4 to 2.25, already blue. Column
    // 8 maps to 4.25, past the crop, so the green of the target remains.
    EXPECT_EQ(target.pixel(3, 3), scene::Color::rgb(0xFF0000));
    EXPECT_EQ(target.pixel(4, 0), scene::Color::rgb(0x0000FF));
    EXPECT_EQ(target.pixel(8, 0), scene::Color::rgb(0x00FF00));
    // A clip in target pixels.
    scene::Bitmap clipped(8, 4, scene::Color::transparent());
    sharp.paint(clipped, scene::Matrix::scaling(2, 2), scene::Rect{0, 0, 2, 4});
    EXPECT_EQ(clipped.pixel(1, 1), scene::Color::rgb(0xFF0000));
    // Column 2 would be red without the clip, since 2.5 / 2 = 1.25. It is empty because the clip
    // counts in target pixels; taken in source units it would have reached to column 3.
    EXPECT_EQ(clipped.pixel(2, 1), scene::Color::transparent());
    // Smoothing blends across the seam between the halves; the nearest pixel does not.
    const NativeDisplayObject smooth =
        GUIUtil::cropBitmap(halves(), {}, {}, std::nullopt, std::nullopt, true);
    const auto seam = drawn(smooth, 8, 4, scene::Matrix::scaling(2, 2));
    // Column 4 maps back to 2.25, between the centres of the red source pixel at 1.5 and the blue
    // one at 2.5, so smoothing must mix both. The test asks for some of each, not for exact
    // weights.
    const scene::Color mid = seam.pixel(4, 1);
    EXPECT_GT(mid.r, 0);
    EXPECT_GT(mid.b, 0);
    EXPECT_EQ(drawn(sharp, 8, 4, scene::Matrix::scaling(2, 2)).pixel(4, 1), scene::Color::rgb(0x0000FF));
}

class DrawToBitmapData : public ::testing::Test {
protected:
    DrawToBitmapData() {
        stage.setViewport(480, 320);  // 480 x 320 units
        stage.setBackground(scene::Color::rgb(0x000000));
        auto& red = stage.addChild(std::make_unique<scene::Quad>(10, 5, scene::Color::rgb(0xFF0000)));
        red.setPosition(20, 30);
        // The stage owns the quad; this pointer only lets the tests move and capture it.
        quad = &red;
    }
    scene::Stage stage;
    scene::Renderer renderer;
    scene::Node* quad = nullptr;
};

TEST_F(DrawToBitmapData, CopiesTheNodesRectangleOfTheDrawnStageAtTheScale) {
    const scene::Bitmap picture = GUIUtil::drawToBitmapData(renderer, stage, *quad, 2);
    ASSERT_EQ(picture.width(), 20);
    ASSERT_EQ(picture.height(), 10);
    EXPECT_EQ(picture.pixel(0, 0), scene::Color::rgb(0xFF0000));
    // The last pixel is checked as well as the first, so a picture that is shifted or drawn at
    // scale 1 into a larger bitmap fails.
    EXPECT_EQ(picture.pixel(19, 9), scene::Color::rgb(0xFF0000));
}

TEST_F(DrawToBitmapData, WhatCoversTheNodeIsInThePictureAndOffStageStaysTransparent) {
    auto& cover = stage.addChild(std::make_unique<scene::Quad>(5, 5, scene::Color::rgb(0x0000FF)));
    // The cover lies over the left half of the quad's resting place, x 20 to 25, and above it
    // because it was added later.
    cover.setPosition(20, 30);
    quad->setX(-5);  // half off the stage's left edge
    const scene::Bitmap picture = GUIUtil::drawToBitmapData(renderer, stage, *quad, 1);
    ASSERT_EQ(picture.width(), 10);
    EXPECT_EQ(picture.pixel(0, 0), scene::Color::transparent());
    // With the quad at x = -5, picture column 7 is stage x 2, which is on the stage. Column 0 is
    // stage x -5, where nothing was drawn to copy.
    EXPECT_EQ(picture.pixel(7, 2), scene::Color::rgb(0xFF0000));
    quad->setX(20);
    // Back at x 20, pixel (2, 2) is stage (22, 32), under the cover. The picture is cut from the
    // drawn stage, so it shows the cover's blue and not the node's own red.
    EXPECT_EQ(GUIUtil::drawToBitmapData(renderer, stage, *quad, 1).pixel(2, 2), scene::Color::rgb(0x0000FF));
}

TEST_F(DrawToBitmapData, ANodeOffThisStageOrWithoutAreaGivesANullBitmap) {
    scene::Quad loose(10, 10);
    // The loose quad has an area but was not added to the stage; the empty one is on the stage but
    // has no area. Either lack alone gives the null bitmap.
    EXPECT_TRUE(GUIUtil::drawToBitmapData(renderer, stage, loose, 1).isNull());
    auto& empty = stage.addChild(std::make_unique<scene::Quad>(0, 0));
    EXPECT_TRUE(GUIUtil::drawToBitmapData(renderer, stage, empty, 1).isNull());
}

TEST(DebugUtils, TagsTellLiveInstancesApart) {
    int a = 0, b = 0;
    EXPECT_FALSE(DebugUtils::getObjectMemoryHash(nullptr).has_value());
    EXPECT_EQ(DebugUtils::getObjectMemoryHash(&a), DebugUtils::getObjectMemoryHash(&a));
    // Both variables are alive here, so their addresses differ, and the tags must differ with
    // them.
    EXPECT_NE(DebugUtils::getObjectMemoryHash(&a), DebugUtils::getObjectMemoryHash(&b));
    EXPECT_EQ(DebugUtils::getObjectMemoryHash(&a)->front(), '@');
}

}  // namespace
}  // namespace qx::ui
