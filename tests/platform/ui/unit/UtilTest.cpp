/*
 * Checks the size arithmetic behind scaled pictures: fitting an object into a box, splitting a
 * strip into two caps and a middle, deriving default stretch grids from a texture, and converting
 * heights relative to the stage. The scaling rows run against both a scene quad and a native
 * object, which must agree. The asset tests share one fixture with a single 100 x 50 texture,
 * while the strip tests keep one group and change it step by step, so there the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/scene/AssetManager.h"
#include "platform/scene/Quad.h"
#include "platform/ui/SceneAssetManager.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/common/UiFixture.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"

namespace qx::ui {
namespace {

// One object size, the box it is fitted to, the mode, and the size expected afterwards.
struct ScaleCase {
    double w, h, boxW, boxH;
    const char* mode;
    double expectW, expectH;
};

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaling, FitsTheBoxByMode) {
    const auto& c = GetParam();
    scene::Quad q(c.w, c.h);
    ViewUtil::scale(q, c.boxW, c.boxH, c.mode);
    EXPECT_DOUBLE_EQ(q.width(), c.expectW) << c.mode;
    EXPECT_DOUBLE_EQ(q.height(), c.expectH) << c.mode;
    // A fresh object with the original size is needed, because the quad above has already been
    // resized.
    NativeDisplayObject native(c.w, c.h, {});
    ViewUtil::scaleNativeObject(native, c.boxW, c.boxH, c.mode);
    EXPECT_DOUBLE_EQ(native.width(), c.expectW) << "native " << c.mode;
    EXPECT_DOUBLE_EQ(native.height(), c.expectH) << "native " << c.mode;
}

// The two proportional modes scale by the box-to-object ratios: inside takes the smaller, outside
// the larger. For 200 x 100 in a 100 square the ratios are 0.5 and 1, giving 100 x 50 inside and
// 200 x 100 outside. A box width of INT_MAX leaves the height alone to decide: 40 / 10 = 4, so 20
// x 10 becomes 80 x 40. An object without width is left as it was.
INSTANTIATE_TEST_SUITE_P(
    ViewUtil, Scaling,
    ::testing::Values(ScaleCase{200, 100, 100, 100, "proportionalInside", 100, 50},
                      ScaleCase{200, 100, 100, 100, "proportionalOutside", 200, 100},
                      ScaleCase{200, 100, 100, 100, "widthOnly", 100, 100},
                      ScaleCase{200, 100, 100, 100, "heightOnly", 200, 100},
                      ScaleCase{200, 100, 100, 100, "none", 200, 100},
                      ScaleCase{200, 100, 100, 100, "stretch", 100, 100},
                      ScaleCase{50, 100, 100, 100, "proportionalInside", 50, 100},
                      ScaleCase{50, 100, 100, 100, "proportionalOutside", 100, 200},
                      ScaleCase{30, 15, 60, 30, "proportionalInside", 60, 30},  // the box's aspect
                      ScaleCase{30, 15, 60, 30, "proportionalOutside", 60, 30},
                      ScaleCase{20, 10, double(INT_MAX), 40, "proportionalInside", 80, 40},
                      ScaleCase{0, 10, 100, 100, "proportionalInside", 0, 10}));  // nothing to scale

TEST(ViewUtilControl, ValidatesAControlFirst) {
    Label label;
    label.setMinWidth(40);
    label.setMinHeight(20);  // measures 40 x 20 once validated
    // Even the mode that changes nothing validates the label, so its width can be read without a
    // frame.
    ViewUtil::scale(label, 20, 20, ViewUtil::SCALE_NONE);
    EXPECT_TRUE(label.isInitialized());
    EXPECT_DOUBLE_EQ(label.width(), 40);
    // The ratios are 20 / 40 and 20 / 20; the smaller, 0.5, turns 40 x 20 into 20 x 10. The result
    // is written as the explicit size, which the minimums of 40 and 20 do not raise.
    ViewUtil::scale(label, 20, 20, ViewUtil::SCALE_PROPORTIONAL_INSIDE);
    EXPECT_DOUBLE_EQ(label.explicitWidth(), 20);
    EXPECT_DOUBLE_EQ(label.explicitHeight(), 10);
}

// Caps are min(cap at the cross size, length / 2) after every change.
struct Scale3Step {
    const char* set;  // "w" or "h"
    double value;
    // Expected lengths after this step, with all earlier steps still in effect.
    double cap, middle;
};

// The 100 x 20 texture is split 40, 20, 40. At a width of 60 the caps shrink to 30 each and no
// middle is left, and back at 300 they return to 40, so squeezing loses nothing. Doubling the
// height to 40 doubles the caps to 80, leaving 300 - 160 = 140. A width of NAN is ignored and the
// length stays at 120. A height of 0 removes the caps and the middle takes all 120.
TEST(Scale3, CapsFollowTheCrossSizeAndHalfTheLength) {
    auto texture = scene::Texture::solid(100, 20, scene::Color::white());
    Scale3LayoutGroup group(texture, "horizontal");
    EXPECT_DOUBLE_EQ(group.startCapLength(), 40);
    EXPECT_DOUBLE_EQ(group.middleLength(), 20);
    for (const Scale3Step& s :
         {Scale3Step{"w", 300, 40, 220}, Scale3Step{"w", 60, 30, 0}, Scale3Step{"w", 300, 40, 220},
          Scale3Step{"h", 40, 80, 140}, Scale3Step{"w", 120, 60, 0}, Scale3Step{"h", 20, 40, 40},
          Scale3Step{"w", NAN, 40, 40}, Scale3Step{"h", 0, 0, 120}}) {
        std::string(s.set) == "w" ? group.setWidth(s.value) : group.setHeight(s.value);
        EXPECT_DOUBLE_EQ(group.startCapLength(), s.cap) << s.set << "=" << s.value;
        EXPECT_DOUBLE_EQ(group.endCapLength(), s.cap);
        EXPECT_DOUBLE_EQ(group.middleLength(), s.middle);
        EXPECT_DOUBLE_EQ(group.region(2).x(), s.cap + s.middle) << "the end cap follows the middle";
    }
}

TEST(Scale3, VerticalStretchesInHeightAndRefusesOtherDirections) {
    auto texture = scene::Texture::solid(6, 20, scene::Color::white());
    Scale3LayoutGroup group(texture, "vertical");
    group.setHeight(100);
    // Caps take 40% of the texture's length of 20, so 8 each, and the middle gets 100 - 16 = 84.
    EXPECT_DOUBLE_EQ(group.startCapLength(), 8);
    EXPECT_DOUBLE_EQ(group.middleLength(), 84);
    EXPECT_DOUBLE_EQ(group.region(1).height(), 84);
    EXPECT_DOUBLE_EQ(group.region(1).width(), 6);
    group.setWidth(3);  // the cross size: caps keep their aspect
    // Halving the width from 6 to 3 halves the caps from 8 to 4.
    EXPECT_DOUBLE_EQ(group.startCapLength(), 4);
    EXPECT_THROW(Scale3LayoutGroup(texture, "diagonal"), std::invalid_argument);
    try {
        Scale3LayoutGroup(texture, "diagonal");
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Wrong Scale3LayoutGroup direction");
    }
}

// Members are built in the order declared: the scene manager needs the runtime, and the asset
// wrapper needs the scene manager.
struct Assets : ::testing::Test {
    runtime::ManualRuntime runtime;
    scene::AssetManager scene{runtime, 2};
    SceneAssetManager assets{scene};
    Assets() { scene.addTexture("panel", scene::Texture::solid(100, 50, scene::Color::white())); }
};

TEST_F(Assets, PicturesByNameWithTheDefaultGrids) {
    EXPECT_DOUBLE_EQ(assets.scaleFactor(), 2);
    const scene::Rect grid = assets.getScaleRectFromTexture("panel");
    // The default grid stretches the middle fifth in both directions: it starts at 40% of 100 x
    // 50, which is (40, 20), and covers 20 x 10.
    EXPECT_EQ(grid, (scene::Rect{40, 20, 20, 10}));
    auto nine = assets.getScale9Image("panel");
    EXPECT_EQ(nine->effectiveGrid(), grid);
    auto own = assets.getScale9Image("panel", scene::Rect{1, 1, 2, 2});
    EXPECT_EQ(own->effectiveGrid(), (scene::Rect{1, 1, 2, 2}));
    auto strip = assets.getScale3LayoutGroup("panel", false, "horizontal");
    EXPECT_DOUBLE_EQ(strip->startCapLength(), 40);
    // The quarter turn makes the 100 x 50 texture 50 wide and 100 high before it is split along
    // its height.
    auto turned = assets.getScale3LayoutGroup("panel", true, "vertical");
    EXPECT_DOUBLE_EQ(turned->width(), 50) << "turned a quarter first";
    EXPECT_EQ(assets.getTiledImage("panel")->fill(), scene::Image::Fill::Tile);
}

TEST_F(Assets, ColumnGridsAreBoundOnceToTheTexture) {
    auto t = assets.getDefaultHorizontalScale3GridTexture("panel");
    // A column 0.1 wide that ends at the middle, x = 50, and spans the full height, so stretching
    // happens only sideways.
    EXPECT_EQ(t->scale9Grid(), (scene::Rect{49.9, 0, 0.1, 50}));
    scene::Image picture(t);
    EXPECT_EQ(picture.effectiveGrid(), t->scale9Grid()) << "every picture of it stretches the column";
    // Clearing the grid by hand makes a second binding visible: if the next call set it again, the
    // check after it would fail.
    t->setScale9Grid(std::nullopt);
    assets.getDefaultHorizontalScale3GridTexture("panel");
    EXPECT_FALSE(t->scale9Grid().has_value()) << "bound on the first call only";
    scene.addTexture("left", scene::Texture::solid(10, 4, scene::Color::white()));
    // Here the stretched column sits at the left edge, so the rest of the picture keeps its width.
    EXPECT_EQ(assets.getLeftPartHorizontalScale3GridTexture("left")->scale9Grid(),
              (scene::Rect{0, 0, 0.1, 4}));
}

TEST_F(Assets, AMissingTextureFailsNamingIt) {
    EXPECT_EQ(assets.getTexture("nope"), nullptr) << "a plain lookup answers none";
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { assets.getScale9Image("nope"); }, [&] { assets.getScaleRectFromTexture("nope"); },
             [&] { assets.getScale3LayoutGroup("nope"); }, [&] { assets.getTiledImage("nope"); },
             [&] { assets.getDefaultHorizontalScale3GridTexture("nope"); }}) {
        try {
            call();
            // Reached only when the call returned normally; without it a missing exception would
            // go unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix.
            EXPECT_EQ(std::string(e.what()).rfind("nope -- ", 0), 0u) << e.what();
        }
    }
    try {
        assets.getScale3LayoutGroup("panel", false, "sideways");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // The group itself throws std::invalid_argument, which is not a runtime_error, so catching
        // one here shows that the asset manager turned it into its own error with the texture's
        // name in front.
        EXPECT_STREQ(e.what(), "panel -- Wrong Scale3LayoutGroup direction");
    }
}

TEST(ToolkitShp, NeedsAViewport) {
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    motion::Juggler juggler(runtime);
    Toolkit toolkit(runtime, stage, juggler);
    try {
        // The stage has no viewport yet, and a height of 0 is reported as an error instead of
        // giving a size of 0.
        toolkit.shp(8);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Stage height is 0");
    }
    stage.setViewport(1136, 640);
    // Only the height of 640 counts: each unit is worth 3.2, so 8 gives 25.6 and 100 gives 320,
    // half the height.
    EXPECT_DOUBLE_EQ(toolkit.shp(8), 25.6);
    EXPECT_DOUBLE_EQ(toolkit.shp(100), 320);
}

}  // namespace
}  // namespace qx::ui
