// The promo layer as a player sees it: during play and after the end.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "device/A.h"
#include "device/PromoFakes.h"
#include "device/ads/PromoRewardedVideoSdk.h"
#include "device/ads/PromoVideoLayer.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Texture.h"
#include "support/Golden.h"

namespace qx::device {
namespace {

// Qt allows one application object per process and keeps referring to argc and argv, so all of
// them are statics that outlive every test. The first call builds the application and later calls
// return the same one.
QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "device_render_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
    return instance;
}

// A test card: colour bars over a grey ramp, so fitting and scaling show.
std::vector<std::uint8_t> testCard(int w, int h) {
    static constexpr std::uint32_t BARS[] = {0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000,
                                             0xC000C0, 0xC00000, 0x0000C0};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Integer division gives seven near-equal bars. At w = 320, x = 45 gives 0, x = 46
            // gives 1 and the last column, 319, gives 6, so the index stays inside BARS.
            std::uint32_t c = BARS[x * 7 / w];
            // The ramp takes the bottom quarter: for h = 240 it covers rows 181 to 239.
            if (y > h * 3 / 4) {
                // Dividing by w, not w - 1, stops the ramp just short of white: at w = 320 the
                // last column is 254.
                const auto v = static_cast<std::uint32_t>(x * 255 / w);
                c = v << 16 | v << 8 | v;
            }
            // Rows are packed without padding at four bytes a pixel; the index is widened before
            // it is multiplied.
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(c >> 16);
            p[1] = static_cast<std::uint8_t>(c >> 8);
            p[2] = static_cast<std::uint8_t>(c);
            p[3] = 255;
        }
    }
    return rgba;
}

struct PromoLayerRender : ::testing::Test {
    PromoLayerRender() { app(); }

    // Draws the stage at output size. SCALE fits the width exactly, while 320 units of height
    // become about 721 pixels, so the last row falls outside the 720-pixel bitmap. The background
    // colour shows wherever nothing is drawn.
    scene::Bitmap snapshot() {
        scene::Bitmap out(1280, 720);
        renderer.render(stage, out, SCALE, scene::Color::rgb(0x203040));
        return out;
    }

    static constexpr double SCALE = 1280.0 / 568.0;
    runtime::ManualRuntime rt;
    scene::Stage stage;
    scene::Renderer renderer;
    ScriptedVideoPlayer player;
    PromoVideoLayer layer{stage, rt,
                          [] {
                              return PromoVideoLayer::Geometry{568, 320, SCALE, 160};
                          },
                          scene::Texture::fromEncoded(A::close_button_png())};
    PriorityKeyDownEventDispatcher keys{nullptr};
    sdk::RecordingUrlOpener browser;
    // A fixed seed keeps the random choices the same on every run, which the golden images need.
    Random random{3};
    // Built from the members above, so it must stay last: constructed after them and destroyed
    // before them.
    PromoRewardedVideoSdk promo{{rt, player, layer, keys, browser, random},
                                PromoRewardedVideoData({"https://video.test/a.flv"}, "https://partner.test/"),
                                {}};
};

TEST_F(PromoLayerRender, DuringPlayAndAfterTheEnd) {
    promo.init();
    player.listener.connection(true, "NetConnection.Connect.Success");
    promo.loadVideo();
    auto shown = promo.showVideo();
    player.listener.metadata({320, 240, 30});
    player.listener.status(media::IProgressiveVideoPlayer::Status::Started);
    // The scripted player has no clock of its own. The position is set before the clock advances,
    // so work that runs during that second already sees 3.
    player.positionSeconds = 3;
    rt.advance(1000);
    // The picture is handed straight to the layer, since the player is a fake. It is 4:3 on a
    // wider stage, which makes the fitting visible.
    layer.setPicture(320, 240, testCard(320, 240));
    EXPECT_TRUE(layer.isShown());
    qx::testing::expectMatchesGolden(snapshot(), "tests/device/golden", "promo_layer_playing");

    player.positionSeconds = 30;
    player.listener.complete();
    // Runs the work queued by the end of the video before the promise and the final picture are
    // checked.
    rt.runPending();
    EXPECT_TRUE(shown.isResolved());
    qx::testing::expectMatchesGolden(snapshot(), "tests/device/golden", "promo_layer_complete");
}

TEST_F(PromoLayerRender, TheLayerTakesEveryTouchAndATapReachesTheProvider) {
    auto& beneath = stage.addChild(std::make_unique<scene::Quad>(568, 320));
    // Covers the whole stage from the lowest position, so a touch that the layer let through would
    // be counted.
    stage.setChildIndex(beneath, 0);
    int touchesBeneath = 0;
    beneath.touched().connect([&](scene::TouchEvent&) { ++touchesBeneath; });
    promo.init();
    promo.loadVideo();
    promo.showVideo();
    player.listener.metadata({320, 240, 30});
    stage.processTouch(1, scene::TouchPhase::Began, {100, 100}, 0);
    // Ends where it began, 50 ms later, which makes the pair a tap and not a drag.
    stage.processTouch(1, scene::TouchPhase::Ended, {100, 100}, 50);
    rt.runPending();
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_EQ(player.calls.back(), "pause") << "a tap pauses the video";
    // The same tap opens exactly one page besides pausing the video.
    EXPECT_EQ(browser.opened.size(), 1u);
}

}  // namespace
}  // namespace qx::device
