// The promo layer as a player sees it: during play and after the end.
#include <gtest/gtest.h>

#include <QGuiApplication>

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

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "device_render_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
    return instance;
}

// The close button the golden pictures were drawn with: a 48 x 48 RGBA PNG, a light
// cross in a ring on a dark disc.
const std::uint8_t kCloseButtonPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x30, 0x08, 0x06, 0x00, 0x00, 0x00, 0x57, 0x02, 0xf9, 0x87, 0x00,
    0x00, 0x00, 0xe3, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0x9a, 0xd1, 0x11, 0x80, 0x20, 0x0c, 0x43,
    0x1d, 0x87, 0xfd, 0xe7, 0x70, 0x13, 0x86, 0xd0, 0x05, 0x3c, 0xb0, 0x25, 0x01, 0x92, 0x83, 0x3b, 0x3e,
    0xc1, 0x3c, 0x01, 0x1b, 0x5a, 0xaf, 0xeb, 0x34, 0x83, 0x56, 0x6b, 0x7d, 0x32, 0x5d, 0x56, 0xf8, 0x72,
    0x10, 0x94, 0xf0, 0xe9, 0x20, 0xad, 0x87, 0x97, 0x52, 0xee, 0x48, 0x9f, 0x0e, 0x82, 0x10, 0x1d, 0x81,
    0x91, 0x11, 0x4f, 0x87, 0x60, 0x0b, 0xef, 0x81, 0x48, 0x89, 0x87, 0x42, 0xac, 0x12, 0x0f, 0x81, 0x58,
    0x2d, 0x7e, 0x18, 0x62, 0x07, 0xf1, 0x5f, 0x10, 0x52, 0x6f, 0x3f, 0xbd, 0x0a, 0x51, 0xf1, 0xa3, 0x81,
    0x0c, 0xba, 0x0a, 0x59, 0xf1, 0x51, 0x88, 0xcc, 0xb8, 0x5f, 0x10, 0x91, 0x49, 0xb3, 0x96, 0x02, 0x31,
    0x0e, 0xb2, 0xf7, 0x33, 0xbe, 0x68, 0xc4, 0x4b, 0x75, 0xcf, 0x02, 0x62, 0x2b, 0xb4, 0xe6, 0x40, 0x18,
    0x41, 0x38, 0xc0, 0x5f, 0x61, 0x28, 0x17, 0x4b, 0x01, 0xe8, 0x09, 0x64, 0x59, 0x70, 0x78, 0xf0, 0x62,
    0x8b, 0xa7, 0x03, 0x44, 0x20, 0x28, 0x51, 0x19, 0x15, 0x7d, 0x59, 0xe2, 0x0f, 0x80, 0xfd, 0x16, 0x92,
    0x3e, 0xc4, 0xd2, 0x9f, 0x51, 0xe9, 0x40, 0xb6, 0xad, 0x95, 0x90, 0x34, 0x73, 0xf2, 0x76, 0xda, 0xe2,
    0x42, 0x23, 0x7f, 0xa5, 0xb4, 0xb8, 0xd4, 0xcb, 0xa7, 0x55, 0x2c, 0x12, 0x5b, 0xf2, 0xa9, 0x45, 0x8b,
    0xe4, 0xae, 0x45, 0x7a, 0xdd, 0xa2, 0xc0, 0x61, 0x51, 0x62, 0xb2, 0x28, 0xf2, 0x59, 0x94, 0x59, 0x6d,
    0x0a, 0xdd, 0x36, 0xbf, 0x1a, 0x9c, 0x06, 0x68, 0x2f, 0x76, 0xd5, 0xbb, 0xd4, 0xf8, 0xa2, 0xad, 0x53,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

// A test card: colour bars over a grey ramp, so fitting and scaling show.
std::vector<std::uint8_t> testCard(int w, int h) {
    static constexpr std::uint32_t BARS[] = {0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000,
                                             0xC000C0, 0xC00000, 0x0000C0};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = BARS[x * 7 / w];
            if (y > h * 3 / 4) {
                const auto v = static_cast<std::uint32_t>(x * 255 / w);
                c = v << 16 | v << 8 | v;
            }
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
                          scene::Texture::fromEncoded(kCloseButtonPng)};
    PriorityKeyDownEventDispatcher keys{nullptr};
    sdk::RecordingUrlOpener browser;
    Random random{3};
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
    player.positionSeconds = 3;
    rt.advance(1000);
    layer.setPicture(320, 240, testCard(320, 240));
    EXPECT_TRUE(layer.isShown());
    qx::testing::expectMatchesGolden(snapshot(), "tests/device/golden", "promo_layer_playing");

    player.positionSeconds = 30;
    player.listener.complete();
    rt.runPending();
    EXPECT_TRUE(shown.isResolved());
    qx::testing::expectMatchesGolden(snapshot(), "tests/device/golden", "promo_layer_complete");
}

TEST_F(PromoLayerRender, TheLayerTakesEveryTouchAndATapReachesTheProvider) {
    auto& beneath = stage.addChild(std::make_unique<scene::Quad>(568, 320));
    stage.setChildIndex(beneath, 0);
    int touchesBeneath = 0;
    beneath.touched().connect([&](scene::TouchEvent&) { ++touchesBeneath; });
    promo.init();
    promo.loadVideo();
    promo.showVideo();
    player.listener.metadata({320, 240, 30});
    stage.processTouch(1, scene::TouchPhase::Began, {100, 100}, 0);
    stage.processTouch(1, scene::TouchPhase::Ended, {100, 100}, 50);
    rt.runPending();
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_EQ(player.calls.back(), "pause") << "a tap pauses the video";
    EXPECT_EQ(browser.opened.size(), 1u);
}

}  // namespace
}  // namespace qx::device
