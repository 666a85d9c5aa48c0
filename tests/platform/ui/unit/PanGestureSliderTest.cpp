/*
 * Drives a slider with scripted touches and compares the slide's position and the list of words it
 * reports. Touches enter through the stage, reach the room, and come back as began, changed and
 * ended signals that the fixture stores as text. Touches are given in screen pixels while the
 * slide moves in stage units, two pixels to a unit, so expected values pass through that factor.
 * The last test puts two edge pans on one node to compare a pan that has a callback with one that
 * has none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/PanGestureSlider.h"

namespace qx::ui {
namespace {

using scene::TouchPhase;

// A 1136 x 640 screen: a stage of 568 x 320 at 2 pixels per unit, a room the size
// of the stage that listens for pans, and a slide inside it resting at 0.
struct Slider : ::testing::Test {
    runtime::ManualRuntime runtime{16};
    scene::Stage stage;
    scene::Quad* room = nullptr;
    scene::Quad* slide = nullptr;
    std::unique_ptr<PanGestureSlider> slider;
    std::vector<std::string> events;

    Slider() {
        stage.setViewport(1136, 640);
        room = &stage.addChild(std::make_unique<scene::Quad>(568, 320));
        slide = &stage.addChild(std::make_unique<scene::Quad>(100, 100));
        // The slide lies above the room, so it must let touches through for the room to hear the
        // pan.
        slide->setTouchable(false);
        slider = std::make_unique<PanGestureSlider>(*room, runtime);
        slider->setDirection(PanGestureSlider::Direction::Horizontal);
        slider->setSlideBounds({0, 0, 568, 320});
        slider->setTargetSlide(slide);
        slider->gestureBegan().connect([this] { events.push_back("began"); });
        slider->gestureChanged().connect(
            [this](std::string_view w) { events.push_back("changed " + std::string(w)); });
        slider->gestureEnded().connect(
            [this](std::string_view w) { events.push_back("ended " + std::string(w)); });
    }
    ~Slider() override {
        // The slider was built on the room, so it goes first, while the stage still holds the
        // room.
        slider.reset();
        stage.removeChildren();
    }
    void touchPixels(TouchPhase phase, double px) {
        // px is the distance from the starting point at pixel 400, not from the previous touch, so
        // successive calls pass the total travel.
        stage.processTouchPixels(1, phase, {400 + px, 300}, runtime.millisecondsSinceStart());
    }
    // A finger that goes down and moves px screen pixels sideways.
    void drag(double px) {
        touchPixels(TouchPhase::Began, 0);
        touchPixels(TouchPhase::Moved, px > 0 ? 20 : -20);  // past the slop: the pan begins
        touchPixels(TouchPhase::Moved, px);
    }
};

TEST_F(Slider, DragsHalfTheFingerAndReportsPastThePart) {
    struct Case {
        double px, x;
        const char* word;
    };
    // 400 pixels are 200 units, and the slide goes half as far, to 100. The offset stays in pixels
    // and keeps its sign. A slide at 85 is still short of the part and gets an empty word, while
    // one at 100 is past it and gets the side.
    for (const Case& c :
         {Case{200, 50, ""}, Case{400, 100, "right"}, Case{-400, -100, "left"}, Case{-340, -85, ""}}) {
        events.clear();
        drag(c.px);
        EXPECT_DOUBLE_EQ(slide->x(), c.x) << c.px;
        EXPECT_DOUBLE_EQ(slider->gestureOffset(), c.px);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), std::string("changed ") + c.word) << c.px;
        touchPixels(TouchPhase::Ended, c.px);
        EXPECT_EQ(events.front(), "began");
        EXPECT_EQ(events.back(), std::string("ended ") + c.word) << "lifted at " << c.px;
        EXPECT_DOUBLE_EQ(slider->gestureOffset(), 0) << "no pan runs";
        // Puts the slide back at rest, so the next case does not start from where this one left
        // it.
        slide->setX(0);
    }
}

TEST_F(Slider, AnOrientationChangeEndsThePanWithoutAWord) {
    drag(400);
    ASSERT_EQ(events.back(), "changed right");
    stage.setViewport(1200, 640);  // a resize that keeps the aspect does nothing
    EXPECT_EQ(events.back(), "changed right");
    stage.setViewport(640, 1136);
    // The word is empty because the pan was broken off, not lifted: the same distance gives
    // "right" in an ordinary end.
    EXPECT_EQ(events.back(), "ended ") << "though the slide is past the part";
    const auto count = events.size();
    touchPixels(TouchPhase::Moved, 500);
    touchPixels(TouchPhase::Ended, 500);
    EXPECT_EQ(events.size(), count) << "the abandoned pan sends nothing more";
    stage.setViewport(1136, 640);
    EXPECT_EQ(events.size(), count) << "no longer listening";
}

TEST_F(Slider, ARefusedPanSendsNothing) {
    std::vector<scene::Point> asked;
    slider->customHitTest = [&](scene::Point p) {
        asked.push_back(p);
        return false;
    };
    drag(400);
    touchPixels(TouchPhase::Ended, 400);
    EXPECT_TRUE(events.empty());
    // The question is put once for the whole pan, though the finger moved twice. After a refusal
    // neither the slide nor the log may change.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_DOUBLE_EQ(slide->x(), 0);
}

TEST_F(Slider, TheSameTargetKeepsThePanAnotherResetsIt) {
    drag(200);
    // Setting the slide that is already the target must not disturb the running pan, so the next
    // move still counts from the original start.
    slider->setTargetSlide(slide);
    touchPixels(TouchPhase::Moved, 400);
    EXPECT_EQ(events.back(), "changed right");
    auto& other = stage.addChild(std::make_unique<scene::Quad>(10, 10));
    slider->setTargetSlide(&other);
    const auto count = events.size();
    touchPixels(TouchPhase::Moved, 300);
    touchPixels(TouchPhase::Ended, 300);
    // Changing the target dropped the pan, so the rest of this touch moves nothing and reports
    // nothing, not even an end.
    EXPECT_EQ(events.size(), count);
    EXPECT_DOUBLE_EQ(other.x(), 0);
    other.removeFromParent();  // the slider forgets a slide that goes
    drag(400);
    // The pan itself is still heard without a slide, but with none to be past the part the word
    // stays empty even at 400 pixels.
    EXPECT_EQ(events.back(), "changed ");
}

TEST(EdgePan, HearsEveryTouchThatBeginsAndPansAsUsual) {
    runtime::ManualRuntime runtime{16};
    scene::Stage stage;
    stage.setViewport(568, 320);
    auto& row = stage.addChild(std::make_unique<scene::Quad>(200, 40));
    // This one has no callback and shares the row with the one below, so a single touch exercises
    // both.
    EdgePanGesture plain(row, runtime);
    int pans = 0;
    plain.began().connect([&](scene::Gesture&) { ++pans; });
    EdgePanGesture pan(row, runtime);
    int touches = 0;
    // The callback runs for the touch going down, before any movement has made it a pan, and
    // receives the gesture that it was set on.
    pan.gestureBeginTouchCallback = [&](EdgePanGesture& g) {
        EXPECT_EQ(&g, &pan);
        ++touches;
    };
    stage.processTouch(1, TouchPhase::Began, {10, 10}, 0);
    stage.processTouch(1, TouchPhase::Moved, {40, 10}, 10);
    stage.processTouch(1, TouchPhase::Ended, {40, 10}, 20);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(pans, 1) << "without a callback it is the plain pan";
    // Once the finger is lifted the gesture must be ready for the next touch.
    EXPECT_EQ(plain.state(), scene::GestureState::Possible);
    stage.removeChildren();
}

}  // namespace
}  // namespace qx::ui
