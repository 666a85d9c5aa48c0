// The video frame, the upload turns and the rate sensor.
#include <gtest/gtest.h>

#include "AvatarWorld.h"
#include "VideoSources.h"
#include "platform/scene/Quad.h"
#include "theme/controls/LoadingBar.h"
#include "video/avatar/FrameRateSensor.h"
#include "video/avatar/VideoAvatar.h"
#include "video/avatar/VideoFrame.h"
#include "video/avatar/VideoFrameRenderController.h"

namespace qx::video {
namespace {

TEST(VideoFrameSize, TheVideoObjectIsTheDrawnSizeAtTheScaleCappedAt160By120) {
    struct Case {
        double width, height, scale;
        int pixelWidth, pixelHeight;
    };
    // Each side is multiplied by the scale, cut down to whole pixels and capped on its own. 60.8 x
    // 49.92 at scale 2 is 121.6 x 99.84 and gives 121 x 99; at scale 3 it is 182.4 x 149.76 and
    // gives 160 x 120. In the 200 x 40 case only the width shrinks, so the proportions are not
    // kept once a cap applies.
    const Case cases[] = {{60.8, 49.92, 1, 60, 49},   {60.8, 49.92, 2, 121, 99},
                          {60.8, 49.92, 3, 160, 120}, {77.28, 57.952, 3, 160, 120},
                          {77.28, 57.952, 1, 77, 57}, {200, 40, 1, 160, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x" + std::to_string(c.scale));
        EXPECT_EQ(VideoFrame::videoSize(c.width, c.height, c.scale),
                  std::make_pair(c.pixelWidth, c.pixelHeight));
    }
}

TEST(FrameRateSensorLevels, AnAverageBelow15IsWeakBelow30MiddleElseFast) {
    struct Case {
        double average;
        FrameRateSensor::Level level;
    };
    // The bounds belong to the upper level: exactly 15 is already MIDDLE and exactly 30 is already
    // FAST.
    for (const Case& c : {Case{0, FrameRateSensor::WEAK}, Case{14.9, FrameRateSensor::WEAK},
                          Case{15, FrameRateSensor::MIDDLE}, Case{29.9, FrameRateSensor::MIDDLE},
                          Case{30, FrameRateSensor::FAST}, Case{60, FrameRateSensor::FAST}}) {
        EXPECT_EQ(FrameRateSensor::levelOf(c.average), c.level) << c.average;
    }
    EXPECT_DOUBLE_EQ(VideoFrame::intervalOf(FrameRateSensor::WEAK), 1.0 / 3);
    EXPECT_DOUBLE_EQ(VideoFrame::intervalOf(FrameRateSensor::MIDDLE), 1.0 / 12);
    EXPECT_DOUBLE_EQ(VideoFrame::intervalOf(FrameRateSensor::FAST), 1.0 / 30);
}

TEST(FrameRateSensorLevels, TheMeasuredRateOnlyLowersTheLevelWhileItRuns) {
    struct Case {
        std::int64_t frameMs;  // the drawn rate is 1000 / frameMs
        FrameRateSensor::Level level;
        int changes;
    };
    // A started sensor begins at FAST. Frames of 16 ms are 62.5 a second and leave it there; 50 ms
    // is 20 a second and lowers it to MIDDLE; 100 ms is 10 a second and lowers it to WEAK. The
    // single change in the last case means the drop from FAST to WEAK is one step, with no event
    // for MIDDLE between.
    for (const Case& c : {Case{16, FrameRateSensor::FAST, 0}, Case{50, FrameRateSensor::MIDDLE, 1},
                          Case{100, FrameRateSensor::WEAK, 1}}) {
        SCOPED_TRACE(c.frameMs);
        runtime::ManualRuntime runtime(c.frameMs);
        FrameRateSensor sensor(runtime);
        int changes = 0;
        sensor.addEventListener(FrameRateSensor::CHANGE, [&](events::Event&) { ++changes; });
        sensor.start();
        runtime.advance(12000);
        EXPECT_EQ(sensor.level(), c.level);
        EXPECT_EQ(changes, c.changes);
    }
    runtime::ManualRuntime slow(100);
    FrameRateSensor sensor(slow);
    sensor.start();
    slow.advance(12000);
    ASSERT_EQ(sensor.level(), FrameRateSensor::WEAK);
    slow.setFramesEnabled(false);
    sensor.stop();
    EXPECT_EQ(sensor.level(), FrameRateSensor::WEAK) << "stop keeps the level";
    // No time is advanced after this start, so FAST below can come only from the restart itself
    // and not from a new measurement.
    sensor.start();
    EXPECT_EQ(sensor.level(), FrameRateSensor::FAST) << "a new start begins at FAST";
}

// The member order matters: the sensor and the controller are built on the runtime inside w, so w
// is declared first and destroyed last. Its stage would then still hold frames after the sensor
// and controller they were given are gone, which is why the destructor empties the stage while all
// members are alive.
struct VideoFrameTest : ::testing::Test {
    testing::AvatarWorld w;
    FrameRateSensor sensor{w.theme.runtime};
    VideoFrameRenderController controller{w.theme.runtime};
    VideoFrameServices services;
    testing::ManualCamera camera;
    testing::ManualStream stream;
    testing::ManualStream other;

    VideoFrameTest() {
        services.runtime = &w.theme.runtime;
        services.sensor = &sensor;
        services.controller = &controller;
        services.scaleFactor = 1;
        services.logger = w.log;
        // A VideoAvatar is built from the environment alone, so the services must be set there
        // before one is created.
        w.environment.video = &services;
    }
    ~VideoFrameTest() override { w.theme.stage.removeChildren(); }
    VideoFrame& add(double width = 60.8, double height = 49.92) {
        return w.theme.stage.addChild(std::make_unique<VideoFrame>(services, width, height));
    }
    // Steps by single stage frames of 16 ms, because uploads are handed out per stage frame. At
    // the FAST interval of 33.3 ms two steps (32 ms) are too short, and the third (48 ms) makes a
    // picture due.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            w.theme.runtime.advance(16);
        }
    }
};

TEST_F(VideoFrameTest, ACameraWithoutActivityOrAStreamWithoutNewFramesGivesNoPicture) {
    auto& still = add();
    camera.activity = 0;
    still.show({nullptr, &camera});
    auto& stuck = add();
    stream.frames = 4;
    stream.picture = testing::barsPicture(64, 48);
    stuck.show({&stream, nullptr});
    frames(5);  // 1/30 s passes in the third frame; the upload comes with the next
    EXPECT_NE(stuck.texture(), nullptr) << "the first frames are new";
    const auto first = stuck.texture();
    // 60 frames are 960 ms, many times the 1/30 s interval. Pictures were due again and again, so
    // an unchanged texture must come from the decoded count staying at 4.
    frames(60);
    EXPECT_EQ(still.texture(), nullptr);
    EXPECT_EQ(stuck.texture(), first) << "no new decoded frame, no new picture";
    // The source is not shown again: the activity is read anew while the camera is in use, so a
    // rise from 0 is enough to bring pictures.
    camera.activity = 20;
    frames(5);
    EXPECT_NE(still.texture(), nullptr);
    ASSERT_NE(still.picture(), nullptr);
    EXPECT_DOUBLE_EQ(still.picture()->intrinsicWidth(), 60.8) << "stretched over the frame";
    EXPECT_EQ(still.texture()->pixelWidth(), 60);
    EXPECT_EQ(still.texture()->pixelHeight(), 49);
}

TEST_F(VideoFrameTest, OnePictureIsDrawnPerStageFrameAndTheServedFrameWaitsBehind) {
    auto& a = add();
    auto& b = add();
    a.show({nullptr, &camera});
    b.show({nullptr, &camera});
    EXPECT_EQ(camera.attached, 2);
    EXPECT_EQ(controller.frames().size(), 2u);
    int served = 0;
    // The limit of 10 keeps the loop finite if no texture ever comes; both flags are then false
    // and the comparison below fails.
    while (!a.texture() && !b.texture() && served < 10) {
        w.theme.runtime.advance(16);
        ++served;
    }
    const bool aFirst = a.texture() != nullptr;
    const bool bFirst = b.texture() != nullptr;
    // Unequal flags mean exactly one frame has its texture. The loop stops at the first upload, so
    // two uploads in the same stage frame would make both flags true and fail here.
    EXPECT_NE(aFirst, bFirst) << "one upload per stage frame";
    EXPECT_EQ(controller.frames().back(), aFirst ? &a : &b) << "the served frame moves behind";
    w.theme.runtime.advance(16);
    EXPECT_TRUE(a.texture() && b.texture()) << "the other one is served next";
    a.clearStream();
    b.clearStream();
    EXPECT_EQ(camera.attached, 0);
    EXPECT_FALSE(controller.listening());
}

TEST_F(VideoFrameTest, TheFifthTransparentPictureOfAStreamIsReportedOnce) {
    auto& frame = add();
    int reports = 0;
    frame.addEventListener(VideoFrame::INVALID_VIDEO_DATA, [&](events::Event&) { ++reports; });
    frame.show({&stream, nullptr});
    // The stream's picture is left unset, so each new decoded frame gives a transparent picture.
    // Four stage frames are 64 ms, enough to draw and upload one. The count goes on to 6 and 7
    // while the report stays at the one made for the fifth.
    for (int picture = 1; picture <= 7; ++picture) {
        stream.frames += 1;
        frames(4);
        EXPECT_EQ(frame.errorCount(), picture);
        EXPECT_EQ(reports, picture >= 5 ? 1 : 0) << picture;
    }
    other.frames = 1;
    frame.show({&other, nullptr});
    EXPECT_EQ(frame.errorCount(), 0) << "a new stream counts afresh";
    for (int i = 0; i < 5; ++i) {
        other.frames += 1;
        frames(4);
    }
    EXPECT_EQ(reports, 2);
}

TEST_F(VideoFrameTest, ACameraNeverCountsTransparentPicturesAndNoPictureIsNoCopy) {
    auto& frame = add();
    camera.picture = nullptr;
    frame.show({nullptr, &camera});
    // At the four stage frames per picture used for streams above, 30 frames leave room for seven
    // pictures, more than the five that would bring a report if a camera were counted.
    frames(30);
    EXPECT_EQ(frame.errorCount(), 0);
    EXPECT_NE(frame.texture(), nullptr) << "the untouched, transparent buffer is uploaded";
}

TEST_F(VideoFrameTest, UnavailableLostContextAndPauseHoldThePictureStill) {
    auto& frame = add();
    frame.show({&stream, nullptr});
    stream.picture = testing::barsPicture(64, 48);
    struct Step {
        const char* what;
        std::function<void(bool)> set;
    };
    // Each entry turns one kind of hold on or off; setAvailable has the opposite sense, hence the
    // negation. All steps share one frame, so a hold has to be released before the next step
    // begins.
    const Step steps[] = {{"available", [&](bool hold) { frame.setAvailable(!hold); }},
                          {"context", [&](bool hold) { controller.setContextLost(hold); }},
                          {"pause", [&](bool hold) { frame.setPause(hold); }}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        stream.frames += 1;
        frames(5);
        const auto before = frame.texture();
        ASSERT_NE(before, nullptr);
        s.set(true);
        // A new decoded frame must arrive during the hold. Without it the texture would stay the
        // same anyway and the check would prove nothing.
        stream.frames += 1;
        frames(10);
        EXPECT_EQ(frame.texture(), before);
        s.set(false);
        // Two stage frames are 32 ms, less than the 1/30 s interval, so the held picture has to
        // appear without waiting for a full interval counted from the release.
        frames(2);
        EXPECT_NE(frame.texture(), before);
    }
}

TEST_F(VideoFrameTest, TheIntervalFollowsTheSensorAndAnEmptySourceIsRefused) {
    auto& frame = add();
    EXPECT_DOUBLE_EQ(frame.interval(), 1.0 / 30);
    EXPECT_TRUE(sensor.running()) << "the first frame starts the sensor";
    try {
        frame.show({});
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid stream object: null");
    }
    EXPECT_EQ(frame.video(), nullptr);
    w.theme.runtime.setFramesEnabled(false);
    w.theme.runtime.advance(3000);  // samples of the nominal rate stay FAST
    w.theme.runtime.setFramesEnabled(true);
    EXPECT_DOUBLE_EQ(frame.interval(), 1.0 / 30);
}

TEST_F(VideoFrameTest, TheVideoAvatarShowsTheStreamOverThePhotoAndPassesTheReportOn) {
    auto& avatar = w.theme.stage.addChild(std::make_unique<VideoAvatar>(w.environment, 60.8, 49.92));
    EXPECT_EQ(avatar.claimVideoData(), nullptr);
    int reports = 0;
    avatar.addEventListener(VideoFrame::INVALID_VIDEO_DATA, [&](events::Event&) { ++reports; });
    avatar.showDefaultStream({&stream, nullptr});
    ASSERT_NE(avatar.claimVideoData(), nullptr);
    EXPECT_EQ(avatar.claimVideoData()->width(), 60);
    // Five new decoded frames without a picture reach the report limit of the inner VideoFrame.
    // The listener sits on the avatar, so a count of 1 shows that the avatar passes the event on.
    for (int i = 0; i < 5; ++i) {
        stream.frames += 1;
        frames(4);
    }
    EXPECT_EQ(reports, 1);
    avatar.showLoadingBar();
    avatar.setEmptyAvatar();
    EXPECT_TRUE(avatar.spinner().isShowing()) << "the seat logic drives the spinner";
    avatar.clear();
    EXPECT_EQ(avatar.claimVideoData(), nullptr) << "clear ends the stream";

    avatar.changeSizeVideoAvatar(77.28, 57.952);
    EXPECT_DOUBLE_EQ(avatar.videoFrame().frameWidth(), 77.28);
    EXPECT_DOUBLE_EQ(avatar.awayVeil().intrinsicWidth(), 77.28);
    // The footer follows the new height: 12.8 + 57.952 puts it at 70.752. The tolerance absorbs
    // rounding in the sum.
    EXPECT_NEAR(avatar.gameFooter().y(), 12.8 + 57.952, 1e-9);
    EXPECT_NE(w.environment.assets->getTexture("Avatar_empty_texture_77.28_57.952"), nullptr);
}

}  // namespace
}  // namespace qx::video
