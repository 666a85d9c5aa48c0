#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

namespace qx::scene {
namespace {

struct TouchTest : ::testing::Test {
    runtime::ManualRuntime rt{10};
    Stage stage;
    Container& panel = stage.addChild(std::make_unique<Container>());
    Quad& button = panel.addChild(std::make_unique<Quad>(100, 50));
    std::vector<std::string> log;

    TouchTest() {
        stage.setViewport(1136, 640);  // 568 x 320, 2 pixels per unit
        panel.setName("panel");
        button.setName("button");
        panel.setPosition(10, 10);
    }
    void record(Node& n) {
        n.touched().connect([this, &n](TouchEvent& e) {
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(n.name() + ":" + phases[static_cast<int>(e.touch().phase)]);
        });
    }
    // A touch in stage units, time from the manual clock.
    void touch(int id, TouchPhase phase, double x, double y) {
        stage.processTouch(id, phase, {x, y}, rt.millisecondsSinceStart());
    }
};

TEST_F(TouchTest, EventsBubbleFromTheTargetToTheStage) {
    stage.setName("stage");
    record(button);
    record(panel);
    record(stage);
    touch(1, TouchPhase::Began, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "panel:began", "stage:began"}));
    log.clear();
    panel.touched().connect([](TouchEvent& e) { e.stopPropagation(); });
    touch(1, TouchPhase::Ended, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"button:ended", "panel:ended"}));
}

TEST_F(TouchTest, ATouchKeepsItsTargetAndReportsLocalPositions) {
    Point local;
    button.touched().connect([&](TouchEvent& e) { local = e.location(button); });
    record(button);
    stage.processTouchPixels(3, TouchPhase::Began, {60, 60}, 0);  // (30, 30) in units
    EXPECT_NEAR(local.x, 20, 1e-9);
    touch(3, TouchPhase::Moved, 400, 300);  // far outside, still the button's
    touch(3, TouchPhase::Ended, 400, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:moved", "button:ended"}));
    EXPECT_TRUE(stage.activeTouches().empty());
}

TEST_F(TouchTest, ATargetDestroyedMidTouchHandsTheRestToTheStage) {
    stage.setName("stage");
    record(stage);
    touch(1, TouchPhase::Began, 20, 20);
    button.removeFromParent();
    touch(1, TouchPhase::Ended, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"stage:began", "stage:ended"}));
}

TEST_F(TouchTest, StrayPhasesAreIgnoredAndCancelEndsEveryTouch) {
    record(button);
    touch(9, TouchPhase::Moved, 20, 20);
    touch(9, TouchPhase::Ended, 20, 20);
    EXPECT_TRUE(log.empty());
    touch(1, TouchPhase::Began, 20, 20);
    touch(2, TouchPhase::Began, 30, 20);
    stage.cancelTouches(5);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:began", "button:cancelled",
                                             "button:cancelled"}));
}

// --- Gestures from synthetic touch sequences

TEST_F(TouchTest, TapIsRecognisedOnReleaseWithinSlopAndTime) {
    TapGesture tap(panel, rt);
    int taps = 0;
    tap.recognized().connect([&](Gesture&) { ++taps; });
    touch(1, TouchPhase::Began, 20, 20);
    rt.advance(100);
    touch(1, TouchPhase::Moved, 24, 22);
    touch(1, TouchPhase::Ended, 24, 22);
    EXPECT_EQ(taps, 1);

    touch(1, TouchPhase::Began, 20, 20);
    touch(1, TouchPhase::Moved, 40, 20);  // past the slop
    touch(1, TouchPhase::Ended, 20, 20);
    EXPECT_EQ(taps, 1);

    touch(1, TouchPhase::Began, 20, 20);
    rt.advance(1200);  // held too long
    touch(1, TouchPhase::Ended, 20, 20);
    EXPECT_EQ(taps, 1);

    touch(1, TouchPhase::Began, 20, 20);  // ready again after a failure
    touch(1, TouchPhase::Ended, 20, 20);
    EXPECT_EQ(taps, 2);
}

TEST_F(TouchTest, LongPressWithTwoFingersBeginsAfterItsDuration) {
    LongPressGesture press(stage, rt);
    press.numTouchesRequired = 2;
    press.minPressDurationMs = 2000;
    std::vector<std::string> states;
    press.began().connect([&](Gesture& g) { states.push_back("began@" + std::to_string(g.touchCount())); });
    press.ended().connect([&](Gesture&) { states.push_back("ended"); });
    touch(1, TouchPhase::Began, 5, 300);
    rt.advance(1500);  // one finger is not enough
    EXPECT_TRUE(states.empty());
    touch(2, TouchPhase::Began, 560, 300);
    rt.advance(1990);
    EXPECT_TRUE(states.empty());
    rt.advance(10);
    EXPECT_EQ(states, (std::vector<std::string>{"began@2"}));
    touch(1, TouchPhase::Ended, 5, 300);
    touch(2, TouchPhase::Ended, 560, 300);
    EXPECT_EQ(states, (std::vector<std::string>{"began@2", "ended"}));

    // Lifting early cancels the timer: nothing begins later.
    touch(1, TouchPhase::Began, 5, 300);
    touch(2, TouchPhase::Began, 560, 300);
    rt.advance(500);
    touch(2, TouchPhase::Ended, 560, 300);
    rt.advance(3000);
    EXPECT_EQ(states.size(), 2u);
}

TEST_F(TouchTest, HorizontalPanBeginsPastItsSlopAndTracksTheOffset) {
    PanGesture pan(panel, rt);
    pan.direction = PanGesture::Direction::Horizontal;
    pan.slop = 5;
    std::vector<double> offsets;
    bool ended = false;
    pan.began().connect([&](Gesture&) { offsets.push_back(pan.offset().x); });
    pan.changed().connect([&](Gesture&) { offsets.push_back(pan.offset().x); });
    pan.ended().connect([&](Gesture&) { ended = true; });
    touch(1, TouchPhase::Began, 20, 20);
    touch(1, TouchPhase::Moved, 20, 40);  // vertical: not this pan
    touch(1, TouchPhase::Moved, 24, 40);
    EXPECT_TRUE(offsets.empty());
    touch(1, TouchPhase::Moved, 30, 40);
    touch(1, TouchPhase::Moved, 120, 40);
    EXPECT_EQ(offsets, (std::vector<double>{10, 100}));
    EXPECT_NEAR(pan.delta().x, 90, 1e-9);
    touch(1, TouchPhase::Ended, 120, 40);
    EXPECT_TRUE(ended);
    EXPECT_EQ(pan.state(), GestureState::Possible);
}

TEST_F(TouchTest, AResetPanSendsNothingMoreUntilTheFingerLifts) {
    PanGesture pan(panel, rt);
    int notices = 0, touchBegans = 0;
    pan.began().connect([&](Gesture& g) {
        ++notices;
        g.reset();  // a custom test refusing the pan
    });
    pan.changed().connect([&](Gesture&) { ++notices; });
    pan.ended().connect([&](Gesture&) { ++notices; });
    pan.touchBegan().connect([&](Gesture&) { ++touchBegans; });
    touch(1, TouchPhase::Began, 20, 20);
    touch(1, TouchPhase::Moved, 60, 20);
    touch(1, TouchPhase::Moved, 90, 20);
    touch(1, TouchPhase::Ended, 90, 20);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(touchBegans, 1);
    touch(1, TouchPhase::Began, 20, 20);
    touch(1, TouchPhase::Moved, 60, 20);
    EXPECT_EQ(notices, 2);
}

struct SwipeCase {
    double dx, dy;
    std::int64_t ms;
    unsigned allowed;
    bool recognised;
    SwipeGesture::Direction direction;
};

class Swipes : public TouchTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipes, NeedDistanceSpeedAndAnAllowedDirection) {
    SwipeGesture swipe(panel, rt);
    swipe.directions = GetParam().allowed;
    bool recognised = false;
    swipe.recognized().connect([&](Gesture&) { recognised = true; });
    touch(1, TouchPhase::Began, 60, 40);
    rt.advance(GetParam().ms);
    touch(1, TouchPhase::Moved, 60 + GetParam().dx, 40 + GetParam().dy);
    touch(1, TouchPhase::Ended, 60 + GetParam().dx, 40 + GetParam().dy);
    EXPECT_EQ(recognised, GetParam().recognised);
    if (recognised) {
        EXPECT_EQ(swipe.recognizedDirection(), GetParam().direction);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Swipes,
    ::testing::Values(SwipeCase{-60, 5, 100, SwipeGesture::Any, true, SwipeGesture::Left},
                      SwipeCase{0, 40, 50, SwipeGesture::Any, true, SwipeGesture::Down},
                      SwipeCase{60, 0, 100, SwipeGesture::Vertical, false, SwipeGesture::Right},
                      SwipeCase{60, 0, 400, SwipeGesture::Any, false, SwipeGesture::Right},     // too slow
                      SwipeCase{15, 0, 20, SwipeGesture::Any, false, SwipeGesture::Right},      // too short
                      SwipeCase{200, 0, 600, SwipeGesture::Any, false, SwipeGesture::Right}));  // too late

}  // namespace
}  // namespace qx::scene

namespace qx::scene {
namespace {

TEST(GestureLifetime, EitherTheGestureOrItsTargetMayGoFirst) {
    runtime::ManualRuntime rt;
    Stage stage;
    auto& node = stage.addChild(std::make_unique<Quad>(50, 50));
    {
        LongPressGesture press(node, rt);
        stage.processTouch(1, TouchPhase::Began, {10, 10}, 0);
    }  // its timer goes with it
    rt.advance(1000);
    stage.processTouch(1, TouchPhase::Ended, {10, 10}, 1000);

    auto tap = std::make_unique<TapGesture>(node, rt);
    node.removeFromParent();
    tap.reset();
    stage.processTouch(2, TouchPhase::Began, {10, 10}, 0);
    stage.processTouch(2, TouchPhase::Ended, {10, 10}, 0);
}

}  // namespace
}  // namespace qx::scene
