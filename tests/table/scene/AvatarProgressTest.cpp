/*
 * Checks the ring that runs around an avatar while a time limit passes: its place and size,
 * colour, alert, sound and end. A run is set up by setTarget, setTime and on; the juggler then
 * moves the progress as the clock advances, and the tint and mask threshold follow it. The alert
 * comes once per run at 70 percent of the time, and at the end the ring leaves its parent and
 * stops the ticking sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Quad.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/seat/AvatarProgressView.h"

namespace qx::table::scene {
namespace {

constexpr double kMargin = 6.4;

// The picture is the margin larger than its target in both directions: a 60 by 49 box gets 66.4 by
// 55.4. Both functions hold the asset manager by reference, so it must outlive the view that uses
// them.
AvatarProgressArt art(ui::IAssetManager& assets) {
    return {kMargin,
            [&assets](double w, double h) {
                auto picture = assets.getScale9Image("avatarProgressBg");
                picture->setSize(w + kMargin, h + kMargin);
                return picture;
            },
            [&assets] { return assets.getTexture("avatarProgressMask"); }};
}

// A seat holding an avatar-sized box, and its ring.
struct Ring : testing::SceneFixture {
    // Declared before avatar, which is a plain pointer to a box that the seat owns.
    qx::scene::Container seat;
    qx::scene::Quad* avatar =
        &seat.addChild(std::make_unique<qx::scene::Quad>(60, 49, qx::scene::Color::rgb(0x333333)));
    AvatarProgressView view{art(world.assets()), world.juggler, world.sounds};
    int alerts = 0;
    Ring() {
        avatar->setPosition(10, 20);
        view.addEventListener(AvatarProgressView::ON_PROGRESS_TIME_ALERT, [this](events::Event& e) {
            EXPECT_TRUE(e.bubbles());
            ++alerts;
        });
    }
    void start(double seconds) { view.setTarget(*avatar).setTime(seconds).on(); }
};

TEST_F(Ring, StandsBehindItsTargetFramingItByTheMargin) {
    seat.addChild(std::make_unique<qx::scene::Quad>(5, 5, qx::scene::Color::rgb(0)));
    view.setTarget(*avatar);
    ASSERT_EQ(view.ring()->parent(), &seat);
    EXPECT_EQ(seat.childIndex(*view.ring()), 0u);
    EXPECT_EQ(view.ring()->x(), 10);
    EXPECT_EQ(view.ring()->y(), 20);
    EXPECT_DOUBLE_EQ(view.ringPicture()->width(), 60 + kMargin);
    // Half the margin, 3.2, sticks out on the left, which centres the frame on the box.
    EXPECT_DOUBLE_EQ(view.ringPicture()->x(), -kMargin / 2);

    avatar->setSize(121, 99);
    view.setTarget(*avatar);
    // The picture is built once and kept, so a resized target still gets the width of 66.4.
    // clearBg drops it, and the next setTarget builds one for the new size.
    EXPECT_DOUBLE_EQ(view.ringPicture()->width(), 60 + kMargin) << "kept until cleared";
    view.clearBg(avatar);
    view.setTarget(*avatar);
    EXPECT_DOUBLE_EQ(view.ringPicture()->width(), 121 + kMargin);
    EXPECT_DOUBLE_EQ(view.ringPicture()->height(), 99 + kMargin);
    // The new picture has replaced the old one instead of being stacked on it.
    EXPECT_EQ(view.ring()->numChildren(), 1u);
}

TEST_F(Ring, AlertsOnceAtSeventyPercentOfEachRun) {
    start(20);
    advance(13990);
    EXPECT_EQ(alerts, 0);
    advance(10);
    EXPECT_EQ(alerts, 1) << "on the frame of 14 000 ms";
    advance(3000);
    EXPECT_EQ(alerts, 1);
    // Switching off and starting anew arms the alert again; within one run it does not repeat.
    view.off();
    start(20);
    advance(13990);
    EXPECT_EQ(alerts, 1);
    advance(10);
    EXPECT_EQ(alerts, 2);
}

// Whatever the frame length, the alert of a 20 s run comes on the frame of 14 000 ms:
// not one early, not one late.
class RingFrames : public Ring, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(RingFrames, TheAlertComesOnTheFrameOfFourteenSeconds) {
    const std::int64_t frame = GetParam();
    runtime::ManualRuntime clock(frame);
    // This test has its own clock and juggler, because the frame length under test is given to the
    // clock when it is built.
    motion::Juggler juggler(clock);
    AvatarProgressView ring(art(world.assets()), juggler, world.sounds);
    std::vector<std::int64_t> at;
    ring.addEventListener(AvatarProgressView::ON_PROGRESS_TIME_ALERT,
                          [&](events::Event&) { at.push_back(clock.millisecondsSinceStart()); });
    ring.setTarget(*avatar).setTime(20).on();
    clock.advance(14000 - frame);
    // The streamed message is evaluated only when the check fails, and then the vector holds an
    // entry, so front() is valid.
    EXPECT_TRUE(at.empty()) << "alerted at " << at.front() << " ms";
    clock.advance(frame);
    EXPECT_EQ(at, std::vector<std::int64_t>{14000});
}

// Each of these lengths divides 14000 evenly (16 ms gives 875 frames), so a frame falls exactly on
// the expected time.
INSTANTIATE_TEST_SUITE_P(Frames, RingFrames, ::testing::Values(10, 16, 20, 25, 40));

TEST_F(Ring, TurnsFromOliveToOrangeRed) {
    start(20);
    EXPECT_EQ(view.ringPicture()->tint().toRgb(), 0xABA537u);
    advance(10000);
    EXPECT_EQ(view.progress(), 0.5);
    EXPECT_EQ(view.ringPicture()->maskThreshold(), 0.5);
    // Halfway between the end colours (171, 165, 55) and (249, 61, 30), channel by channel; blue
    // comes to 42.5 and is cut to 42.
    EXPECT_EQ(view.ringPicture()->tint().toRgb(), (210u << 16) | (113u << 8) | 42u) << "at 10 s of 20";
    view.setProgress(1);
    EXPECT_EQ(view.ringPicture()->tint().toRgb(), 0xF93D1Eu);
}

TEST_F(Ring, GoesOffByItselfWhenTheTimeIsSpent) {
    // The fraction is dropped, so the ring still shows at 1990 ms and is gone at 2010 ms, not at
    // 2900.
    start(2.9);  // two whole seconds
    EXPECT_EQ(view.time(), 2);
    advance(1990);
    EXPECT_EQ(view.ring()->parent(), &seat);
    advance(20);
    EXPECT_EQ(view.ring()->parent(), nullptr);
    EXPECT_EQ(world.sounds.stops, std::vector<std::string>{"Sound_TikTak"});
    EXPECT_EQ(view.ringPicture()->maskThreshold(), 0);
    EXPECT_FALSE(world.juggler.hasTweensOf(&view));
}

TEST_F(Ring, OffWhenNotShowingStillStopsTheTicking) {
    view.off();
    EXPECT_EQ(view.ring()->parent(), nullptr);
    EXPECT_EQ(world.sounds.stops, std::vector<std::string>{"Sound_TikTak"});
}

TEST_F(Ring, SurvivesItsSeatGoingFirst) {
    {
        // This container dies at the end of the block while the ring is running inside it. The
        // view must keep its ring and be able to move to another seat.
        qx::scene::Container other;
        auto& box = other.addChild(std::make_unique<qx::scene::Quad>(60, 49, qx::scene::Color::rgb(0)));
        view.setTarget(box).setTime(20).on();
        advance(100);
    }
    // No new setTime is given, and after 10 s the ring must still be on the seat.
    view.setTarget(*avatar).on();
    advance(10000);
    ASSERT_NE(view.ringPicture(), nullptr);
    EXPECT_EQ(view.ring()->parent(), &seat);
    view.dispose();
    EXPECT_EQ(view.ringPicture(), nullptr);
}

}  // namespace
}  // namespace qx::table::scene
