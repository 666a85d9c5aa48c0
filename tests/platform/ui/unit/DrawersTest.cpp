// The drawer control as the game screen uses it: the veil over the content while the
// drawer is out, the drawer's own controls, and slides that are turned back or cut short.
#include <gtest/gtest.h>

#include "platform/scene/Quad.h"
#include "platform/ui/common/UiFixture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Drawers.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::ui {
namespace {

using scene::TouchPhase;

// Builds a drawer control with one button in the content and one in the panel, and writes their
// taps and the opened and closed signals into a single log, so a test can compare what happened
// and in which order. The content button covers x 300 to 400 and the panel is 200 wide, so a tap
// at (350, 120) meets the veil or the content and not the open drawer.
struct DrawerVeil : testing::UiFixture {
    Drawers& make() {
        auto d = std::make_unique<Drawers>();
        auto content = std::make_unique<LayoutGroup>();
        content->setSize(568, 320);
        auto button = std::make_unique<Button>();
        button->setSize(100, 40);
        button->setPosition(300, 100);
        button->triggered().connect([this] { log.push_back("content tap"); });
        content->addChild(std::move(button));
        d->setContent(std::move(content));
        auto panel = std::make_unique<LayoutGroup>();
        panel->setWidth(200);
        auto inPanel = std::make_unique<Button>();
        inPanel->setSize(100, 40);
        inPanel->setPosition(50, 100);
        inPanel->triggered().connect([this] { log.push_back("drawer tap"); });
        panel->addChild(std::move(inPanel));
        d->setLeftDrawer(std::move(panel));
        auto overlay = std::make_unique<scene::Quad>(1, 1, scene::Color::black());
        overlay->setAlpha(0.5);
        d->setOverlaySkin(std::move(overlay));
        auto& ref = add(std::move(d));
        // The signals are connected through the reference because add has taken the unique_ptr.
        ref.opened().connect([this] { log.push_back("open"); });
        ref.closed().connect([this] { log.push_back("close"); });
        frame();
        return ref;
    }
    std::vector<std::string> log;
};

TEST_F(DrawerVeil, TheContentTakesNoTouchWhileTheDrawerIsOutAndATapOnTheVeilCloses) {
    Drawers& d = make();
    tap({350, 120});
    EXPECT_EQ(log, std::vector<std::string>{"content tap"});
    log.clear();

    d.openLeftDrawer();
    runtime.advance(100);
    tap({350, 120});  // during the slide too
    runtime.advance(400);
    // No "open" is expected: the tap came 100 ms into the slide and turned it back before it could
    // finish.
    EXPECT_EQ(log, (std::vector<std::string>{"close"})) << "the tap closed it and reached nothing below";
    EXPECT_FALSE(d.overlaySkin()->visible());
    log.clear();
    tap({350, 120});
    EXPECT_EQ(log, std::vector<std::string>{"content tap"});
}

TEST_F(DrawerVeil, TheOpenDrawersOwnControlsWorkAndLeaveItOpen) {
    Drawers& d = make();
    // With 0 the drawer is out at once, so the tap needs no wait; the log is cleared of whatever
    // the opening itself wrote.
    d.openLeftDrawer(0);
    log.clear();
    tap({100, 120});
    runtime.advance(400);
    EXPECT_EQ(log, std::vector<std::string>{"drawer tap"});
    EXPECT_TRUE(d.isLeftDrawerOpen());
}

TEST_F(DrawerVeil, ASlideTurnedBackReturnsFromWhereItStandsAndTellsOnlyTheEnd) {
    Drawers& d = make();
    d.toggleLeftDrawer();
    runtime.advance(96);
    const double halfway = d.leftDrawer()->x();
    // The closed drawer stands at minus its width of 200, so this proves that the slide was under
    // way before it is turned round.
    ASSERT_GT(halfway, -200);
    d.toggleLeftDrawer();
    runtime.advance(16);
    // One frame is allowed, so a slide that first ran on towards the open end would fail here.
    EXPECT_LT(d.leftDrawer()->x(), halfway);
    runtime.advance(400);
    EXPECT_FALSE(d.leftDrawer()->visible());
    EXPECT_EQ(log, std::vector<std::string>{"close"});
}

TEST_F(DrawerVeil, RemovedDuringASlideItLeavesNothingRunning) {
    Drawers& d = make();
    d.toggleLeftDrawer();
    runtime.advance(48);
    stage.removeChild(d);
    runtime.advance(400);
    // Neither signal may come once the control is off the stage, though 400 ms is enough for a
    // slide to end in the tests above.
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace qx::ui
