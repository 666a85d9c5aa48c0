/*
 * Draws shared pictures from AssetUtil into bitmaps and compares them with stored golden images.
 * SetUp loads the atlas through a manually advanced runtime, each test adds its pictures to the
 * root container, and render paints that container on a plain background.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Renderer.h"
#include "resources/AssetUtil.h"
#include "support/Golden.h"

namespace qx::resources {
namespace {

// The shared pictures of the main set, drawn from the generated main atlas at scale 1.
class AssetPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt allows one application object per process, so the first test creates it and later
        // ones reuse it. The arguments are static because Qt keeps referring to them for as long
        // as the application lives.
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "render";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
        const std::string atlas = std::string(QX_BINARY_DIR) + "/assets/texture/1x/main";
        assets.enqueue(atlas + ".xml");
        assets.enqueue(atlas + ".png");
        bool done = false;
        assets.loadQueue([&](double p) { done = p == 1.0; });
        // Loading moves forward when the runtime is advanced, so the loop steps it until the
        // progress reaches exactly 1.
        while (!done) {
            runtime.advance(1);
        }
        // A fatal failure here skips the test body, so a missing atlas is not reported as a
        // picture difference.
        ASSERT_TRUE(assets.getTexture("table_half"));
        assets.setStageSize(569, 320);
    }

    scene::Bitmap render(int width, int height) {
        scene::Bitmap target(width, height);
        renderer.render(root, target, 1, scene::Color::rgb(0x101820));
        return target;
    }

    runtime::ManualRuntime runtime;
    AssetUtil assets{runtime};
    scene::Renderer renderer;
    scene::Container root;
};

TEST_F(AssetPictures, TableOfMirroredHalves) {
    auto table = assets.getTableImage();
    // Centred on the 569 x 320 stage.
    table->setPosition((569 - table->width()) / 2, (320 - table->height()) / 2);
    // The container takes over the pointer, so size and position must be set before this.
    root.addChild(std::move(table));
    qx::testing::expectMatchesGolden(render(569, 320), "tests/resources/golden", "table_569x320");
}

TEST_F(AssetPictures, PopupBackgroundAtThreeSizes) {
    double x = 8;
    for (auto [w, h] : {std::pair{60.0, 40.0}, std::pair{140.0, 90.0}, std::pair{240.0, 180.0}}) {
        auto image = assets.getBackGroundPopupImage();
        image->setWidth(w);
        image->setHeight(h);
        image->setPosition(x, 8);
        // Each picture starts 8 past the one before: x is 8, 76 and 224. The last ends at 464,
        // which with the same margin gives the width of 472, and 8 + 180 + 8 gives the height of
        // 196.
        x += w + 8;
        root.addChild(std::move(image));
    }
    qx::testing::expectMatchesGolden(render(472, 196), "tests/resources/golden", "popup_background_sizes");
}

TEST_F(AssetPictures, AvatarProgressBackgroundAndItsTint) {
    auto bg = assets.getAvatarProgressBg(50, 50);
    bg->setPosition(8, 8);
    auto under = assets.getAvatarProgressUnderBg(50, 50);
    // Both pictures have the same size and stand side by side, so one golden image shows the
    // difference between them.
    under->setPosition(72, 8);
    root.addChild(std::move(bg));
    root.addChild(std::move(under));
    qx::testing::expectMatchesGolden(render(136, 72), "tests/resources/golden", "avatar_progress_tint");
}

}  // namespace
}  // namespace qx::resources
