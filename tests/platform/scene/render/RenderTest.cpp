/*
 * Draws small scenes through the renderer and judges them by single pixels, by golden pictures and
 * by the counters in lastStats(). The fixture tests add nodes to a shared root and render it. The
 * later tests draw one scene several times with the same renderer, because what they check is the
 * state kept between frames: layers at device pixels, scaled copies and rasterised texts. Their
 * reference picture comes from a renderer that has kept nothing yet. The counters describe the
 * latest draw, so they have to be read before the next one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/scene/BitmapText.h"
#include "platform/scene/Image.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/ScaledCopies.h"
#include "platform/scene/Stage.h"
#include "platform/scene/VectorText.h"
#include "platform/scene/common/TestTextures.h"
#include "platform/scene/qt/QtBridge.h"
#include "support/Golden.h"

namespace qx::scene {
namespace {

constexpr double kPi = std::numbers::pi;

// Binds the golden directory, so a test passes just the picture's name. The name selects the
// reference, so each test here uses one of its own.
void expectMatchesGolden(const Bitmap& actual, const std::string& name) {
    qx::testing::expectMatchesGolden(actual, "tests/platform/scene/golden", name);
}

// GoogleTest builds a new fixture for each test, so the renderer starts with nothing kept and the
// root with no children.
struct RenderTest : ::testing::Test {
    Renderer renderer;
    Container root;
    // Draws into a new bitmap of w by h device pixels, with scale giving device pixels per unit.
    // The dark grey 0x303030 is the background the pixel checks look for where nothing may be
    // drawn.
    Bitmap render(int w, int h, double scale = 1) {
        Bitmap target(w, h);
        renderer.render(root, target, scale, Color::rgb(0x303030));
        return target;
    }
};

TEST_F(RenderTest, NineSliceAtThreeSizes) {
    auto panel = testing::panelTexture();
    const Rect grid{8, 8, 8, 8};
    const double sizes[3][2] = {{24, 24}, {60, 40}, {110, 70}};
    double x = 4;
    for (const auto& s : sizes) {
        auto& img = root.addChild(std::make_unique<NineSliceImage>(panel, grid));
        img.setSize(s[0], s[1]);
        img.setPosition(x, 4);
        // The panels start at x = 4, 34 and 100: each step is the width just placed plus a gap of
        // 6. The checks below rely on the third one starting at 100.
        x += s[0] + 6;
    }
    // Corners keep 8 units at every size; the light centre stretches.
    const Bitmap out = render(212, 80);
    // Three probes in the 110 x 70 panel: 4 units in from the right and bottom edges is inside the
    // 8-unit corner, the next is halfway down the right edge, and the last is in the stretched
    // centre.
    EXPECT_EQ(out.pixel(100 + 110 - 4, 4 + 70 - 4), Color::rgb(0x880E4F));
    EXPECT_EQ(out.pixel(100 + 110 - 4, 4 + 35), Color::rgb(0x5E35B1));
    EXPECT_EQ(out.pixel(100 + 55, 4 + 35), Color::rgb(0xFFF9C4));
    expectMatchesGolden(out, "nine_slice");
}

TEST_F(RenderTest, TintedImageAndTexture) {
    auto tex = testing::quartersTexture();
    root.addChild(std::make_unique<Image>(tex)).setPosition(4, 4);
    auto& tinted = root.addChild(std::make_unique<Image>(tex));
    tinted.setPosition(40, 4);
    tinted.setTint(Color::rgb(0x80FF80));
    auto& group = root.addChild(std::make_unique<Container>());
    group.setTint(Color::rgb(0x8080FF));  // tints multiply down the tree
    auto& inner = group.addChild(std::make_unique<Image>(tex));
    inner.setPosition(76, 4);
    // Under the group's 0x8080FF this leaves about 0x804080: green is halved twice, red and blue
    // once each. Just the golden picture checks this one.
    inner.setTint(Color::rgb(0xFF8080));
    const Bitmap out = render(112, 40);
    EXPECT_EQ(out.pixel(10, 10), Color::rgb(0xE53935));
    const Color c = out.pixel(46, 10);
    // Red is 229 * 128 / 255, about 115, while 0xE5 / 2 is cut to 114, hence the tolerance of 1.
    // The tint's green is 0xFF, so the texture's 0x39 has to come through unchanged.
    EXPECT_NEAR(c.r, 0xE5 / 2, 1);
    EXPECT_EQ(c.g, 0x39);
    expectMatchesGolden(out, "tinted_image");
}

TEST_F(RenderTest, WrappedBitmapTextAligned) {
    auto font = testing::blockFont();
    struct Row {
        HAlign align;
        double y;
        Color color;
    };
    for (const Row& row :
         {Row{HAlign::Left, 4, Color::white()}, Row{HAlign::Center, 48, Color::rgb(0xFFCA28)},
          Row{HAlign::Right, 92, Color::rgb(0x4FC3F7)}}) {
        auto& text = root.addChild(std::make_unique<BitmapText>(font, "HELLO WORLD TEXT WRAPS"));
        text.setBoxSize(150, 40);
        text.setWordWrap(true);
        text.setAlign(row.align);
        text.setColor(row.color);
        text.setLetterSpacing(1);
        text.setPosition(4, row.y);
        // A thin rule as wide as the box, along its bottom edge, so the golden picture shows what
        // the text is aligned against.
        root.addChild(std::make_unique<Quad>(150, 1, Color::rgb(0x606060))).setPosition(4, row.y + 40);
    }
    expectMatchesGolden(render(158, 136), "bitmap_text_wrapped");
}

// Labels often get a box of one line's height or less: a glyph passing it, below or to
// the left, is still drawn whole (a descender was cut off before).
TEST_F(RenderTest, BitmapTextGlyphsPassingTheirBoxAreDrawnWhole) {
    auto& text = root.addChild(std::make_unique<BitmapText>(testing::blockFont(), "L"));
    // The box is 8 high while a line of this font takes 18, so most of the glyph lies below it.
    text.setBoxSize(20, 8);
    text.setPosition(4, 4);
    const Bitmap out = render(40, 30);
    EXPECT_EQ(out.pixel(4 + 1, 4 + 4), Color::white());   // the stem, inside the box
    EXPECT_EQ(out.pixel(4 + 5, 4 + 14), Color::white());  // the foot, below the box
    // This point is within the 20-unit width of the box but to the right of the letter's foot.
    // Drawing outside the box must not fill anything beside the glyph.
    EXPECT_EQ(out.pixel(4 + 15, 4 + 14), Color::rgb(0x303030));
}

TEST_F(RenderTest, RotatedAndPivotedNodes) {
    auto tex = testing::quartersTexture();
    for (int i = 0; i < 4; ++i) {
        auto& img = root.addChild(std::make_unique<Image>(tex));
        // The texture is 32 x 32, so the pivot is its middle, and the position below then says
        // where that middle goes. Turning and scaling leave it in place: the four centres stay at
        // x = 30, 80, 130 and 180.
        img.setPivot(16, 16);  // turn about the centre
        img.setPosition(30 + i * 50, 30);
        // The turns are 0, 45, 90 and 135 degrees, with scales of 1, 1.15, 1.3 and 1.45, so
        // upright and slanted edges are both covered.
        img.setRotation(i * kPi / 4);
        img.setScale(1 + i * 0.15);
    }
    auto& arm = root.addChild(std::make_unique<Container>());
    arm.setPosition(110, 90);
    arm.setRotation(-kPi / 6);
    auto& bar = arm.addChild(std::make_unique<Quad>(80, 10, Color::rgb(0xFF7043)));
    bar.setPivot(0, 5);  // turn about the left end
    auto& tip = arm.addChild(std::make_unique<Image>(tex));
    tip.setPivot(16, 16);
    // In the arm's own units this is the far end of the 80-unit bar, whose pivot centres it on the
    // arm's axis. The tip therefore follows the arm's rotation without any sums of its own.
    tip.setPosition(80, 0);
    tip.setScaleX(-0.75);  // mirrored
    tip.setScaleY(0.75);
    expectMatchesGolden(render(220, 120), "rotated_pivoted");
}

TEST_F(RenderTest, ClipRectanglesAndCircleMasks) {
    auto tex = testing::quartersTexture();
    auto& clipped = root.addChild(std::make_unique<Container>());
    clipped.setPosition(4, 4);
    // The clip is in the container's own units. With the container at (4, 4) it lets through x
    // from 12 to 52 and y from 12 to 36 of the target, although the image inside covers 64 x 64
    // from (4, 4).
    clipped.setClipRect(Rect{8, 8, 40, 24});
    clipped.addChild(std::make_unique<Image>(tex)).setSize(64, 64);

    auto& circle = root.addChild(std::make_unique<Container>());
    circle.setPosition(76, 4);
    // The centre is (32, 32) and the radius 30. The probe at (3, 3) is about 41 away and so
    // hidden; the one at (20, 20) is about 17 away and still in the top left quarter of the image.
    circle.setShapeMask(ShapeMask::circle(32, 32, 30));
    circle.addChild(std::make_unique<Image>(tex)).setSize(64, 64);

    auto& rotatedClip = root.addChild(std::make_unique<Container>());
    rotatedClip.setPosition(180, 36);
    rotatedClip.setRotation(kPi / 8);
    rotatedClip.setPivot(32, 32);
    // The clip turns with its container, by 22.5 degrees, so its edges run slanted over the pixels
    // and cannot be handled as an upright rectangle of the target.
    rotatedClip.setClipRect(Rect{0, 16, 64, 32});
    rotatedClip.addChild(std::make_unique<Image>(tex)).setSize(64, 64);

    const Bitmap out = render(220, 72);
    EXPECT_EQ(out.pixel(4 + 4, 4 + 4), Color::rgb(0x303030));   // outside the clip
    EXPECT_EQ(out.pixel(76 + 3, 4 + 3), Color::rgb(0x303030));  // square corner outside the circle
    EXPECT_EQ(out.pixel(76 + 20, 4 + 20), Color::rgb(0xE53935));
    expectMatchesGolden(out, "clip_and_circle_masks");
}

TEST_F(RenderTest, AlphaThresholdMaskNode) {
    // A ring drained by a threshold: where the mask's alpha is below it, nothing shows.
    Bitmap ramp(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The alpha rises by 4 a column, from 0 to 63 * 4 = 252, which still fits in eight
            // bits.
            ramp.setPixel(x, y, Color{255, 255, 255, std::uint8_t(x * 4)});
        }
    }
    auto rampTex = Texture::fromBitmap(ramp);
    const double thresholds[3] = {0, 0.5, 0.9};
    for (int i = 0; i < 3; ++i) {
        auto& ring =
            root.addChild(std::make_unique<NineSliceImage>(testing::panelTexture(), Rect{8, 8, 8, 8}));
        ring.setSize(64, 64);
        ring.setPosition(4 + i * 72, 4);
        // The ring takes ownership of its mask. The mask image is 64 x 64 like the ring and
        // unplaced, so a column of the ramp falls on the same column of the ring.
        ring.setMaskNode(std::make_unique<Image>(rampTex), thresholds[i]);
    }
    const Bitmap out = render(220, 72);
    // The mask's alpha in column 2 is just 8, yet the ring's full colour is expected: the alpha
    // decides whether a pixel shows and is not multiplied into it.
    EXPECT_EQ(out.pixel(4 + 2, 30), Color::rgb(0x5E35B1));    // threshold 0: everything shows
    EXPECT_EQ(out.pixel(76 + 20, 30), Color::rgb(0x303030));  // alpha 80 < 128
    // Column 60 of the same ring has alpha 240, above the threshold of 128.
    EXPECT_EQ(out.pixel(76 + 60, 30), Color::rgb(0x5E35B1));
    EXPECT_EQ(out.pixel(144 + 40, 30), Color::rgb(0x303030));  // alpha 160 < 230
    expectMatchesGolden(out, "alpha_threshold_mask");
}

TEST_F(RenderTest, TiledImageMeshAndStageScaling) {
    Stage stage;
    stage.setViewport(284, 160);  // half a unit per pixel
    stage.setBackground(Color::rgb(0x102030));
    auto& tiles = stage.addChild(std::make_unique<TiledImage>(testing::quartersTexture(16)));
    tiles.setSize(120, 72);
    tiles.setPosition(8, 8);
    // A vertex is x, y and then its place in the texture from 0 to 1. The two triangles share the
    // edge between vertices 1 and 2 and together cover the uneven four-sided shape.
    auto& mesh = stage.addChild(std::make_unique<Mesh>(
        std::vector<Mesh::Vertex>{{0, 0, 0, 0}, {160, 20, 1, 0}, {40, 140, 0, 1}, {200, 150, 1, 1}},
        std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2}, testing::quartersTexture(32)));
    mesh.setPosition(150, 20);
    // Without a texture the mesh is filled with its plain colour, so its vertices need no texture
    // coordinates.
    stage
        .addChild(std::make_unique<Mesh>(std::vector<Mesh::Vertex>{{0, 0}, {60, 0}, {30, 50}},
                                         std::vector<std::uint32_t>{0, 1, 2}, nullptr, Color::rgb(0x66BB6A)))
        .setPosition(20, 220);
    const Bitmap out = renderer.renderStage(stage);
    // The bitmap takes the viewport's size in pixels, although the mesh reaches x = 150 + 200 =
    // 350 in stage units.
    EXPECT_EQ(out.width(), 284);
    // Rendering a stage also clears its wish to be redrawn; otherwise an unchanged stage would ask
    // for a frame for ever.
    EXPECT_FALSE(stage.needsRedraw());
    expectMatchesGolden(out, "tiled_mesh_stage");
}

TEST_F(RenderTest, CachedLayersAndTextsAreRasterisedOncePerChange) {
    auto font = testing::blockFont();
    auto& layer = root.addChild(std::make_unique<Container>());
    // A cached container is composed into a picture of its own, which later frames reuse until
    // something inside it changes.
    layer.setCached(true);
    auto& label = layer.addChild(std::make_unique<BitmapText>(font, "HELLO"));
    Bitmap target(100, 40);
    renderer.render(root, target);
    EXPECT_EQ(renderer.lastStats().compositeRenders, 1);
    EXPECT_EQ(renderer.lastStats().textRasterisations, 1);
    layer.setX(10);  // moving the layer reuses it
    renderer.render(root, target);
    EXPECT_EQ(renderer.lastStats().compositeRenders, 0);
    // A change below the cached layer has to reach it: the label is rasterised anew and the layer
    // around it composed anew, once each.
    label.setText("WORLD");
    renderer.render(root, target);
    EXPECT_EQ(renderer.lastStats().compositeRenders, 1);
    EXPECT_EQ(renderer.lastStats().textRasterisations, 1);
}

// Pictures that take the painter's slow paths, at fractions of a device pixel: turned,
// mirrored, nine- and three-sliced, unsmoothed and stretched, and one at its own size;
// all under a tinted, half-transparent group.
struct SlowPictures {
    static constexpr double kScale = 1.5;  // device pixels per unit
    Container root;
    Container* group = nullptr;
    // Borrowed pointers, owned by the group, in the order of the add() calls below. Tests pick
    // pictures by index: 0 is the turned one, 1 the mirrored one and 2 the nine-sliced one, so a
    // new picture belongs at the end.
    std::vector<Image*> pictures;

    SlowPictures() {
        // At kScale this covers the whole 300 x 135 target, so the half-transparent group blends
        // over an even grey. It is not listed in pictures, and no layer is expected for it.
        root.addChild(std::make_unique<Quad>(200, 90, Color::rgb(0x303030)));
        group = &root.addChild(std::make_unique<Container>());
        // In device pixels this is 4.95 and 4.05, so the group's origin does not fall on a pixel.
        group->setPosition(3.3, 2.7);
        group->setAlpha(0.8);
        group->setTint(Color::rgb(0xFFE0C0));
        auto quarters = testing::quartersTexture();
        auto& turned = add(std::make_unique<Image>(quarters), 30, 30);
        turned.setPivot(16, 16);
        turned.setRotation(kPi / 7);
        auto& mirrored = add(std::make_unique<Image>(quarters), 50, 4);
        mirrored.setScaleX(-1.3);
        add(std::make_unique<NineSliceImage>(testing::panelTexture(), Rect{8, 8, 8, 8}), 60.2, 6.1)
            .setSize(50, 34);
        add(std::make_unique<ThreeSliceImage>(testing::panelTexture(), ThreeSliceImage::Direction::Horizontal,
                                              8, 8),
            115.6, 5.4)
            .setSize(60, 20);
        auto& blocky = add(std::make_unique<Image>(quarters), 116.4, 30.9);
        blocky.setSmoothing(false);
        blocky.setScale(1.7);
        // The two scales cancel out: 48 texture pixels become 48 device pixels. This is the
        // picture at its own size.
        add(std::make_unique<Image>(testing::quartersTexture(48)), 12.1, 44.8).setScale(1 / kScale);
    }
    Image& add(std::unique_ptr<Image> picture, double x, double y) {
        picture->setPosition(x, y);
        // The pointer has to be taken before the next line moves the picture away; after that the
        // local one is null.
        pictures.push_back(picture.get());
        return group->addChild(std::move(picture));
    }
    // The renderer comes from the caller because it holds what is kept between frames. The same
    // one again gives a repeated frame, a new one gives a first frame.
    Bitmap draw(Renderer& renderer) {
        Bitmap target(300, 135);
        renderer.render(root, target, kScale, Color::black());
        return target;
    }
};

// Passes when no pixel differs by more than the tolerance in a channel. Zero asks for equal
// pictures; 2 leaves room for the rounding of a picture that goes through a layer on its way to
// the target.
void expectSamePicture(const Bitmap& actual, const Bitmap& expected, int tolerance) {
    const auto diff = Bitmap::compare(actual, expected, tolerance);
    EXPECT_EQ(diff.differingPixels, 0) << "max delta " << diff.maxChannelDelta;
}

// Follows one scene over three frames: the first draws directly and makes no layers, the second
// finds the pictures unchanged and makes one for each, and the third reuses them.
TEST(RepeatedDrawTest, ASecondFrameAlikeKeepsEachSlowPictureAtDevicePixels) {
    SlowPictures scene;
    Renderer renderer;
    const Bitmap direct = scene.draw(renderer);
    EXPECT_EQ(renderer.lastStats().layerBuilds, 0);
    const Bitmap kept = scene.draw(renderer);
    EXPECT_EQ(renderer.lastStats().layerBuilds, static_cast<int>(scene.pictures.size()));
    expectSamePicture(kept, direct, 2);
    const Bitmap again = scene.draw(renderer);
    EXPECT_EQ(renderer.lastStats().layerBuilds, 0);
    // Both frames come from the same layers, so here not even a rounding difference is allowed.
    expectSamePicture(again, kept, 0);
}

// A screen whose content has just come: panels that together cover more than a frame
// should make layers of, and one that alone covers more.
TEST(RepeatedDrawTest, ManyLayersAtOnceAreSpreadOverTheFramesAfter) {
    struct Case {
        const char* name;
        int panels;
        double side;  // device pixels across each panel
    };
    // In device pixels the six panels come to about 6 * 250,300 = 1.5 million, and the single one
    // to about 1.2 million.
    const Case cases[] = {{"six panels of a quarter of a megapixel", 6, 500.3},
                          {"one panel larger than a frame's share", 1, 1100.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Container root;
        for (int i = 0; i < c.panels; ++i) {
            auto& panel =
                root.addChild(std::make_unique<NineSliceImage>(testing::panelTexture(), Rect{8, 8, 8, 8}));
            panel.setSize(c.side, c.side);
            // The fractions keep the panels off whole pixels. With steps of 60 they overlap, and
            // the last starts at 300.4, still within the 640-pixel target.
            panel.setPosition(0.4 + i * 60, 0.6);
        }
        const auto draw = [&](Renderer& renderer) {
            Bitmap target(640, 400);
            renderer.render(root, target, 1, Color::black());
            return target;
        };
        Renderer renderer;
        const Bitmap expected = draw(renderer);  // drawn directly
        EXPECT_EQ(renderer.lastStats().layerBuilds, 0);
        int built = 0;
        int frames = 0;
        // The limit of 10 frames ends the loop if the renderer stops making layers. Along the way
        // a frame mixes panels from layers with panels drawn directly, and it still has to look
        // like the first.
        for (; built < c.panels && frames < 10; ++frames) {
            expectSamePicture(draw(renderer), expected, 2);
            const int now = renderer.lastStats().layerBuilds;
            EXPECT_GT(now, 0) << "every frame makes one at least";
            // A single panel is exempt: it has to be made in one go even though it exceeds a
            // frame's share, or it would never get a layer.
            if (c.panels > 1) {
                EXPECT_LT(now, c.panels) << "never all in one frame";
            }
            built += now;
        }
        EXPECT_EQ(built, c.panels);
        expectSamePicture(draw(renderer), expected, 2);
        EXPECT_EQ(renderer.lastStats().layerBuilds, 0);
    }
}

TEST(RepeatedDrawTest, KeptPicturesFollowWhatChanges) {
    // Counted from a throwaway scene, so the table below stays right when a picture is added to
    // SlowPictures.
    const int all = static_cast<int>(SlowPictures().pictures.size());
    struct Case {
        const char* name;
        std::function<void(SlowPictures&)> change;
        int builtNext;       // layers made on the frame after the change
        int builtAfterThat;  // and on the one after
    };
    // A shift of 2 and 4 units is 3 and 6 device pixels, so the layers still fit; 0.3 units is
    // 0.45 of a pixel, and they do not. Fading needs no new layers, but a new tint does. Wherever
    // a layer no longer fits, the picture is drawn directly for one frame and gets its new layer
    // on the next, hence 0 first and the count after.
    const Case cases[] = {
        {"moved by whole device pixels", [](SlowPictures& s) { s.group->setPosition(3.3 + 2, 2.7 + 4); }, 0,
         0},
        {"faded", [](SlowPictures& s) { s.group->setAlpha(0.35); }, 0, 0},
        {"moved by a fraction of a pixel", [](SlowPictures& s) { s.group->setX(3.3 + 0.3); }, 0, all},
        {"tinted otherwise", [](SlowPictures& s) { s.group->setTint(Color::rgb(0x80C0FF)); }, 0, all},
        {"one resized", [](SlowPictures& s) { s.pictures[2]->setSize(40, 30); }, 0, 1},
        {"one turned further", [](SlowPictures& s) { s.pictures[0]->setRotation(kPi / 5); }, 0, 1},
        {"one given another texture",
         [](SlowPictures& s) { s.pictures[1]->setTexture(testing::quartersTexture(32, 1)); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlowPictures scene;
        Renderer renderer;
        scene.draw(renderer);
        scene.draw(renderer);  // every picture kept
        c.change(scene);
        // The reference is a second scene with the same change, drawn by a renderer that has kept
        // nothing. A stale layer in the first renderer therefore shows up as a difference.
        SlowPictures expected;
        c.change(expected);
        Renderer fresh;
        const Bitmap reference = expected.draw(fresh);
        expectSamePicture(scene.draw(renderer), reference, 2);
        // This has to be read before the next draw, which replaces the counters.
        EXPECT_EQ(renderer.lastStats().layerBuilds, c.builtNext);
        expectSamePicture(scene.draw(renderer), reference, 2);
        EXPECT_EQ(renderer.lastStats().layerBuilds, c.builtAfterThat);
    }
}

TEST(RepeatedDrawTest, AMaskDrainingOverAPictureKeepsThePicture) {
    // A ring's sweep: the mask changes every frame, the picture under it does not.
    struct Ring {
        Container root;
        NineSliceImage* ring = nullptr;
        explicit Ring(double maskWidth) {
            ring =
                &root.addChild(std::make_unique<NineSliceImage>(testing::panelTexture(), Rect{8, 8, 8, 8}));
            ring->setSize(64, 48);
            ring->setPosition(3.4, 2.2);
            drain(maskWidth);
        }
        void drain(double maskWidth) {
            // Puts a new mask node in place each time, so the picture's layer has to survive the
            // exchange of the mask and not just a change of its size.
            ring->setMaskNode(std::make_unique<Quad>(maskWidth, 48, Color::white()));
        }
        Bitmap draw(Renderer& renderer) {
            Bitmap target(110, 80);
            renderer.render(root, target, 1.5, Color::black());
            return target;
        }
    };
    Ring drained(60);
    Renderer renderer;
    drained.draw(renderer);
    drained.draw(renderer);
    // The layer made on the second frame serves every later one, each drawn twice.
    for (const double width : {50.0, 37.5, 20.25}) {
        SCOPED_TRACE(width);
        drained.drain(width);
        // The same state reached without a history: a ring built with this mask width and drawn by
        // a renderer of its own.
        Ring fresh(width);
        Renderer direct;
        const Bitmap expected = fresh.draw(direct);
        for (int frame = 0; frame < 2; ++frame) {
            expectSamePicture(drained.draw(renderer), expected, 2);
            // The mask is applied anew in each frame, also in the second one with an unchanged
            // width, while the picture beneath comes from its layer.
            EXPECT_EQ(renderer.lastStats().compositeRenders, 1);
            EXPECT_EQ(renderer.lastStats().layerBuilds, 0);
        }
    }
}

// Upright pictures smoothly scaled at fractions of a device pixel: plain, tinted, an atlas
// region, one with its edges on pixels and one read from a PNG (decoded on first use, by
// whichever thread comes first).
struct ScaledPictures {
    static constexpr double kScale = 1.5;
    Container root;
    std::vector<std::shared_ptr<Texture>> textures;

    explicit ScaledPictures(std::vector<std::shared_ptr<Texture>> shown) : textures(std::move(shown)) {
        // Entry i places texture i, so no more than these five textures may be passed. The third
        // entry scales its 40 x 36 region by 0.55 * 1.5 = 0.825, to 33 x 29.7 device pixels.
        const struct {
            double x, y, scale;
            bool tinted, edges;
        } placed[] = {{2.3, 3.1, 2.7, false, false},
                      {90.6, 2.2, 1.9, true, false},
                      {4.4, 70.8, 0.55, false, true},
                      {40.1, 66.3, 1.35, true, true},
                      {120.7, 60.9, 1.1, false, false}};
        for (std::size_t i = 0; i < textures.size(); ++i) {
            // Each image gets a group of its own, so a tint reaches that one image alone.
            auto& group = root.addChild(std::make_unique<Container>());
            if (placed[i].tinted) {
                group.setTint(Color::rgb(0xC0E0FF));
            }
            auto& img = group.addChild(std::make_unique<Image>(textures[i]));
            img.setPosition(placed[i].x, placed[i].y);
            img.setScale(placed[i].scale);
            img.setEdgesOnPixels(placed[i].edges);
        }
    }
    // Writes the PNG anew and returns five textures no renderer has met, so copies kept for
    // earlier ones cannot serve them. The file has to stay until the last texture has been decoded
    // from it.
    static std::vector<std::shared_ptr<Texture>> freshTextures(const std::string& pngPath) {
        auto atlas = testing::quartersTexture(64);
        testing::quartersTexture(40)->toBitmap().savePng(pngPath);
        return {testing::quartersTexture(32), testing::quartersTexture(48),
                Texture::region(atlas, Rect{8, 8, 40, 36}), testing::quartersTexture(24),
                Texture::fromFile(pngPath)};
    }
    Bitmap draw(Renderer& renderer) {
        Bitmap target(260, 160);
        renderer.render(root, target, kScale, Color::black());
        return target;
    }
};

struct ScaledCopyTest : ::testing::Test {
    // A file of its own: the cases run side by side in processes of their own.
    std::string png = ::testing::TempDir() + "scaled-copy-" + std::to_string(::getpid()) + ".png";
    // Declared after png because its initialiser writes to that path; members are initialised in
    // the order of their declaration.
    std::vector<std::shared_ptr<Texture>> textures = ScaledPictures::freshTextures(png);
    // What a draw that makes every copy itself gives.
    Bitmap frameMade() {
        ScaledPictures scene(ScaledPictures::freshTextures(png));
        // With 0 threads nothing is made ahead, so the draw makes all five copies itself, as the
        // count below confirms.
        Renderer alone(0);
        const Bitmap out = scene.draw(alone);
        EXPECT_EQ(alone.lastStats().scaledCopies, static_cast<int>(scene.textures.size()));
        return out;
    }
    ~ScaledCopyTest() override { std::remove(png.c_str()); }
};

TEST_F(ScaledCopyTest, CopiesMadeAheadAreTheOnesAFrameMakes) {
    const Bitmap expected = frameMade();
    ScaledPictures scene(textures);
    Renderer renderer(2);
    // The scale has to be the one draw() uses, since it decides the size of the copies.
    renderer.prepare(scene.root, ScaledPictures::kScale);
    // Without the wait the count below would depend on how far the threads had got.
    renderer.scaledCopies().waitIdle();
    EXPECT_EQ(renderer.scaledCopies().madeAhead(), textures.size());
    expectSamePicture(scene.draw(renderer), expected, 0);
    EXPECT_EQ(renderer.lastStats().scaledCopies, 0);
}

TEST(ScaledCopiesTest, ALargePictureIsLeftToTheLoop) {
    // Qt spreads its scale over its own pool, which a thread of ours must not start.
    Container root;
    // The two pictures lie on either side of the size limit: 400 pixels a side is left to the
    // frame, 360 is made ahead. On the target they come to 180 and 162 pixels.
    root.addChild(std::make_unique<Image>(testing::quartersTexture(400))).setScale(0.3);
    root.addChild(std::make_unique<Image>(testing::quartersTexture(360))).setScale(0.3);
    Renderer renderer(2);
    renderer.prepare(root, 1.5);
    renderer.scaledCopies().waitIdle();
    EXPECT_EQ(renderer.scaledCopies().madeAhead(), 1u);
    Bitmap target(200, 200);
    renderer.render(root, target, 1.5, Color::black());
    EXPECT_EQ(renderer.lastStats().scaledCopies, 1);
}

TEST_F(ScaledCopyTest, AFrameRacingTheThreadsDrawsTheSamePicture) {
    const Bitmap expected = frameMade();
    Renderer renderer(3);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // New pictures each round: the loop and the threads share out every copy.
        ScaledPictures scene(ScaledPictures::freshTextures(png));
        // The first draw may meet copies that are missing, half done or ready, and the result has
        // to be the same to the last bit. By the second draw they all exist, so none is made.
        expectSamePicture(scene.draw(renderer), expected, 0);
        expectSamePicture(scene.draw(renderer), expected, 0);
        EXPECT_EQ(renderer.lastStats().scaledCopies, 0);
    }
    renderer.scaledCopies().waitIdle();
}

TEST_F(ScaledCopyTest, AScreenShownAgainFindsItsCopiesKept) {
    const Bitmap expected = frameMade();
    Renderer renderer(0);
    {
        // The nodes of the first scene are gone at the end of this block while the fixture still
        // holds the textures. Copies therefore have to belong to the texture, not to the node.
        ScaledPictures first(textures);
        first.draw(renderer);
        EXPECT_EQ(renderer.lastStats().scaledCopies, static_cast<int>(textures.size()));
    }
    ScaledPictures again(textures);  // new nodes, the same pictures
    expectSamePicture(again.draw(renderer), expected, 0);
    EXPECT_EQ(renderer.lastStats().scaledCopies, 0);
    // Pictures let go of take their copies with them.
    again.root.removeChildren();
    again.textures.clear();
    textures.clear();
    ScaledPictures other(ScaledPictures::freshTextures(png));
    other.draw(renderer);
    EXPECT_EQ(renderer.scaledCopies().kept(), other.textures.size());
}

TEST(ScaledCopiesTest, KeepsTheCopiesDrawnLatelyWithinItsBudget) {
    auto texture = testing::quartersTexture(32);
    const QImage& source = texture->impl().rootImage();
    // Room for two copies of 20 x 20.
    ScaledCopies copies(0, 2 * 20 * 20 * 4);
    // Asks for a copy of the given width and height 20 and tells whether it had to be made; the
    // flag stays false when a kept one is handed out.
    const auto take = [&](int size) {
        bool made = false;
        copies.take(
            *texture, Color::white(), size, 20,
            [&] { return ScaledCopies::scale(source, source.rect(), size, 20); }, &made);
        return made;
    };
    // At 4 bytes a pixel the budget is 3200. Widths 20 and 19 take 1600 + 1520 = 3120; adding 18
    // with its 1440 would make 4560, so the copy unused for longest goes, which is 19 because 20
    // was asked for again.
    EXPECT_TRUE(take(20));
    EXPECT_TRUE(take(19));
    EXPECT_FALSE(take(20));  // drawn again: the latest
    EXPECT_TRUE(take(18));   // leaves 19 out
    EXPECT_EQ(copies.kept(), 2u);
    EXPECT_FALSE(take(20));
    EXPECT_TRUE(take(19));
}

TEST_F(RenderTest, VectorTextIsRasterisedOnce) {
    if (!QGuiApplication::instance()) {
        // Fonts need a QGuiApplication, and a process may have just one. Qt refers to argc and
        // argv for as long as it lives, so they are static too.
        static int argc = 1;
        static char name[] = "render";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
    auto& text = root.addChild(std::make_unique<VectorText>("Pot 1,250", "DejaVu Sans", 14));
    text.setColor(Color::rgb(0xFFFFFF));
    text.setPosition(4, 4);
    EXPECT_GT(text.width(), 40);
    Bitmap target(120, 30);
    renderer.render(root, target, 1, Color::black());
    EXPECT_EQ(renderer.lastStats().textRasterisations, 1);
    renderer.render(root, target, 1, Color::black());
    EXPECT_EQ(renderer.lastStats().textRasterisations, 0);
    // Counting bright pixels, instead of comparing with a golden picture, keeps the check
    // independent of how the installed fonts draw their glyphs.
    int lit = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 120; ++x) {
            lit += target.pixel(x, y).r > 128;
        }
    }
    EXPECT_GT(lit, 30);
}

TEST_F(RenderTest, DrawToTextureCapturesANode) {
    auto& q = root.addChild(std::make_unique<Quad>(10, 5, Color::rgb(0x00FF00)));
    q.setPosition(50, 50);  // its own placement is left out
    // Sizes are rounded to whole pixels: 10.7 * 2 = 21.4 gives 21 and 5.3 * 2 = 10.6 gives 11. The
    // width in units then follows from the pixels, 21 / 2 = 10.5, not from the 10.7 asked for.
    auto tex = renderer.drawToTexture(q, 10.7, 5.3, 2);
    EXPECT_EQ(tex->pixelWidth(), 21);
    EXPECT_EQ(tex->pixelHeight(), 11);
    EXPECT_DOUBLE_EQ(tex->width(), 10.5);
    EXPECT_EQ(tex->toBitmap().pixel(3, 3), Color::rgb(0x00FF00));
}

}  // namespace
}  // namespace qx::scene
