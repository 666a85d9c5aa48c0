// The promo provider with the desktop player, fetching an FLV from a loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "PromoFakes.h"
#include "device/ads/PromoRewardedVideoSdk.h"
#include "platform/media/FfmpegProgressivePlayer.h"
#include "platform/runtime/ManualRuntime.h"
#include "support/LoopbackServer.h"
#include "support/SampleVideo.h"

namespace qx::device {
namespace {

using qx::testing::LoopbackServer;
using qx::testing::sampleFlv;

class PromoPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test meets an empty sample.
        if (sampleFlv().empty()) {
            GTEST_SKIP() << "no ffmpeg tool to make the sample video";
        }
        server.server().Get("/olymp_trade/en/1.flv", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(sampleFlv(), "video/x-flv");
        });
        // Cut at half its bytes: the request itself succeeds, and the break shows only while the
        // video is read.
        server.server().Get("/olymp_trade/en/half.flv", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(sampleFlv().substr(0, sampleFlv().size() / 2), "video/x-flv");
        });
    }

    // Makes the path the one video on offer and returns after init() has settled and loadVideo()
    // was called, so a test can go straight to showVideo(). A failed init() is recorded by
    // EXPECT_TRUE and does not stop the test.
    std::unique_ptr<PromoRewardedVideoSdk> provider(const std::string& path) {
        auto sdk = std::make_unique<PromoRewardedVideoSdk>(
            PromoRewardedVideoSdk::Services{rt, player, layer, keys, browser, random},
            PromoRewardedVideoData({server.url(path)}, "https://partner.test/aff/"), [this] { ++hidden; });
        auto ready = sdk->init();
        pumpUntil([&] { return !ready.isPending(); }, 1000);
        EXPECT_TRUE(ready.isResolved());
        sdk->loadVideo();
        return sdk;
    }

    // Runs the loop in real time: frames deliver the player's news, the manual
    // clock follows the wall clock for the counter's interval.
    template <class Done>
    bool pumpUntil(Done done, int limitMs) {
        const auto start = std::chrono::steady_clock::now();
        // The condition is tested before the limit, so one that already holds returns true without
        // a sleep.
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(limitMs)) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The sleep lasts at least 10 ms while the manual clock gains exactly 10, so that
            // clock may lag behind real time but does not overtake it here. The limit counts real
            // time.
            rt.advance(10);
            rt.frame().emit(rt.millisecondsSinceStart());
        }
        return true;
    }

    LoopbackServer server;
    runtime::ManualRuntime rt;
    // Declared before the player, whose sound callback writes here, so it is destroyed after the
    // player.
    std::vector<std::int16_t> heard;
    media::FfmpegProgressivePlayer player{
        rt, [this](std::span<const std::int16_t> s) {
            // Four samples are enough to show that sound arrived. A shorter block is replaced by
            // the next one, and once four are held later blocks are ignored.
            if (heard.size() < 4) {
                heard.assign(s.begin(), s.begin() + std::min<std::size_t>(4, s.size()));
            }
        }};
    RecordingLayer layer;
    PriorityKeyDownEventDispatcher keys{nullptr};
    sdk::RecordingUrlOpener browser;
    Random random{1};
    int hidden = 0;
};

TEST_F(PromoPlayer, PlaysToTheEndCountingDownAndResolves) {
    auto sdk = provider("/olymp_trade/en/1.flv");
    std::vector<int> counters;
    auto shown = sdk->showVideo();
    ASSERT_TRUE(pumpUntil(
        [&] {
            // Looks once a round and keeps changes only, so the many rounds within one second add
            // one entry. A hidden counter has no value and adds none.
            if (layer.counter && (counters.empty() || counters.back() != *layer.counter)) {
                counters.push_back(*layer.counter);
            }
            return !shown.isPending();
        },
        8000));
    ASSERT_TRUE(shown.isResolved());
    EXPECT_EQ(shown.value().rewardType(), "video");
    EXPECT_EQ(layer.size, std::make_pair(320, 240));
    EXPECT_EQ(sdk->videoDuration(), 3);
    // Three seconds give 3, 2, 1; a 0 seen on the layer would fail here.
    EXPECT_EQ(counters, (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(layer.counter) << "hidden at the end";
    EXPECT_TRUE(layer.closeButton);
    EXPECT_GT(player.decodedFrames(), 60);
    EXPECT_EQ(player.picture().width, 320);
    EXPECT_FALSE(heard.empty()) << "the tone reached the sound output";
    layer.onClose();
    EXPECT_EQ(hidden, 1);
}

TEST_F(PromoPlayer, AMissingOrCutFileRejectsAndRemovesTheLayer) {
    for (const char* path : {"/olymp_trade/en/missing.flv", "/olymp_trade/en/half.flv"}) {
        SCOPED_TRACE(path);
        // Both paths run in one fixture, so the count of the first must not leak into the second.
        hidden = 0;
        auto sdk = provider(path);
        auto shown = sdk->showVideo();
        ASSERT_TRUE(pumpUntil([&] { return !shown.isPending(); }, 8000));
        ASSERT_TRUE(shown.isRejected());
        try {
            std::rethrow_exception(shown.error());
        } catch (const std::exception& e) {
            // The text is a fixed prefix plus a status code. A path without a route gives the
            // not-found code, and the half file, which is found but breaks off, gives the general
            // failure.
            EXPECT_STREQ(e.what(), std::string(PromoRewardedVideoSdk::PLAY_FAILED)
                                       .append(std::string(path).find("missing") != std::string::npos
                                                   ? "NetStream.Play.StreamNotFound"
                                                   : "NetStream.Play.Failed")
                                       .c_str());
        }
        EXPECT_FALSE(layer.shown);
        EXPECT_EQ(hidden, 1);
    }
}

TEST_F(PromoPlayer, ATapPausesAndOpensTheLinkTheNextResumes) {
    auto sdk = provider("/olymp_trade/en/1.flv");
    auto shown = sdk->showVideo();
    // Waits until playback is under way, so that the pause has a moving position to stop.
    ASSERT_TRUE(pumpUntil([&] { return player.position() > 0.5; }, 4000));
    layer.onTap();
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://partner.test/aff/"}));
    const double pausedAt = player.position();
    // A condition that is never true makes this a plain half-second run of the loop; the false it
    // returns is expected.
    pumpUntil([] { return false; }, 500);
    // Unpaused, the position would move by about 0.5 s, ten times the tolerance.
    EXPECT_NEAR(player.position(), pausedAt, 0.05) << "paused";
    layer.onTap();
    ASSERT_TRUE(pumpUntil([&] { return !shown.isPending(); }, 8000));
    EXPECT_TRUE(shown.isResolved());
    // Still one: the second tap resumed the video without opening the link again.
    EXPECT_EQ(browser.opened.size(), 1u);
}

}  // namespace
}  // namespace qx::device
