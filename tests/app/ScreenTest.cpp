/*
 * Tests the parts that fit the application to its screen and guard its root: the view port
 * arithmetic, the measuring of the screen, the routing of uncaught errors and the hiding of scene
 * nodes. The arithmetic is checked with tables of sizes. The measuring runs over a scripted screen
 * whose sizes and signals the test drives, with a manual runtime in place of real time. The last
 * two are plain objects fed directly, and judged by what they pass on or leave visible.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/root/HideManager.h"
#include "app/root/ScreenSetup.h"
#include "app/root/UncaughtErrors.h"
#include "app/root/ViewPort.h"
#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Container.h"

namespace qx::app {
namespace {

// The stage height stays 320 and the width follows the screen's proportions, rounded down: 1280 *
// 320 / 720 = 568.9 gives 568. The indent rows fit 44 * stageWidth / screen width, rounded up: 44
// * 568 / 1280 = 19.5 gives 20.
TEST(ViewPortTest, TheLogicalStageScaleSetAndIndentFollowTheScreen) {
    struct Case {
        int w, h;
        int stageWidth, scaleSet, indent;
    };
    const std::vector<Case> cases =
        {
            {1920, 1080, 568, 3, 14}, {1280, 720, 568, 3, 20},  {960, 640, 480, 2, 22},
            {480, 320, 480, 1, 44},   {2048, 1536, 426, 3, 10}, {2436, 1125, 692, 3, 13},
            {0, 0, 0, 1, 0},  // not measured yet: no division by zero
        };
    for (const Case& c : cases) {
        const ViewPort port = computeViewPort(c.w, c.h, c.w);
        EXPECT_EQ(port.stageWidth, c.stageWidth) << c.w << "x" << c.h;
        EXPECT_EQ(port.stageHeight, 320) << c.w << "x" << c.h;
        EXPECT_EQ(port.scaleSet, c.scaleSet) << c.w << "x" << c.h;
        EXPECT_EQ(port.longIPhoneIndent, c.indent) << c.w << "x" << c.h;
    }
}

// The limit is inclusive: 2160 is exactly twice 1080 and counts as long, while 1334 is less than
// twice 750. A height of zero is never long, although 1 is more than twice 0.
TEST(ViewPortTest, OnlyIOSScreensTwiceAsWideAsHighAreLong) {
    using runtime::Platform;
    struct Case {
        Platform platform;
        double w, h;
        bool longScreen;
    };
    const std::vector<Case> cases = {
        {Platform::IOS, 2436, 1125, true},      {Platform::IOS, 2160, 1080, true},
        {Platform::IOS, 1334, 750, false},      {Platform::Android, 2436, 1125, false},
        {Platform::Desktop, 2160, 1080, false}, {Platform::IOS, 1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLongIPhone(c.platform, c.w, c.h), c.longScreen) << c.w << "x" << c.h;
    }
}

// A screen whose sizes are plain fields. Changing them notifies nobody until the test emits a
// signal, and a landscape request is just counted, so the test has to turn the screen itself.
class ScriptedScreen final : public IScreenSource {
public:
    int stageWidth() const override { return width; }
    int stageHeight() const override { return height; }
    int fullScreenWidth() const override { return fullWidth; }
    int fullScreenHeight() const override { return fullHeight; }
    sigc::signal<void()>& resized() override { return resizedSignal; }
    sigc::signal<void()>& orientationChanged() override { return orientationSignal; }
    void setAspectRatioLandscape() override { ++landscapeRequests; }

    int width = 0, height = 0, fullWidth = 0, fullHeight = 0;
    int landscapeRequests = 0;
    sigc::signal<void()> resizedSignal, orientationSignal;
};

TEST(ScreenSetupTest, NoStageIsAnArgumentError) {
    runtime::ManualRuntime runtime;
    try {
        // The constructor is expected to throw, so FAIL() is reached only if it accepts the null
        // stage. The message is then compared character by character.
        ScreenSetup setup(runtime, nullptr, {});
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Stage can'nt be null");
    }
}

TEST(ScreenSetupTest, ElsewhereThanAndroidTheFullScreenIsMeasuredOnceWithoutListening) {
    runtime::ManualRuntime runtime;
    runtime.facts().platform = runtime::Platform::IOS;
    ScriptedScreen screen;
    // The stage and full-screen sizes differ on purpose, so the measured width tells which pair
    // was read.
    screen.width = 100;
    screen.height = 50;
    screen.fullWidth = 2436;
    screen.fullHeight = 1125;
    ScreenSetup setup(runtime, &screen, {"rotatedLeft", "rotatedRight"});
    EXPECT_EQ(setup.width(), 2436);
    EXPECT_EQ(setup.height(), 1125);
    EXPECT_FALSE(setup.isListening());
    int changes = 0;
    setup.change().connect([&] { ++changes; });
    screen.resizedSignal.emit();
    // Goes well past the debounce, so the missing change is not merely one still waiting.
    runtime.advance(10);
    EXPECT_EQ(changes, 0);
}

TEST(ScreenSetupTest, AndroidCoalescesResizesAsksForLandscapeAndStopsAtTheFirstLandscapeMeasurement) {
    runtime::ManualRuntime runtime;
    runtime.facts().platform = runtime::Platform::Android;
    ScriptedScreen screen;
    screen.width = 720;
    screen.height = 1280;  // portrait at start
    // On Android the stage size is what gets measured: the full-screen fields are still zero here,
    // and the set-up reports 720 by 1280.
    ScreenSetup setup(runtime, &screen, {});
    EXPECT_EQ(setup.width(), 720);
    EXPECT_EQ(setup.height(), 1280);
    EXPECT_TRUE(setup.isListening());
    int changes = 0;
    setup.change().connect([&] { ++changes; });

    screen.resizedSignal.emit();
    runtime.advance(5);
    // The total is one, so the constructor itself made no request; the request came with the
    // measurement after the resize.
    EXPECT_EQ(screen.landscapeRequests, 1);  // still portrait: asked, still listening
    EXPECT_TRUE(setup.isListening());
    EXPECT_EQ(changes, 0);

    screen.width = 1280;
    screen.height = 720;
    screen.resizedSignal.emit();
    screen.orientationSignal.emit();
    screen.resizedSignal.emit();
    EXPECT_EQ(changes, 0);  // nothing before the 1 ms debounce
    runtime.advance(1);
    EXPECT_EQ(changes, 1);  // three notices, one measurement
    EXPECT_EQ(setup.width(), 1280);
    EXPECT_FALSE(setup.isListening());

    // Listening ended with the landscape measurement, so this new width is never picked up and the
    // count stays at one.
    screen.width = 1920;
    screen.resizedSignal.emit();
    runtime.advance(5);
    EXPECT_EQ(changes, 1);
}

TEST(ScreenSetupTest, AMeasurementOfTheSameSizeDispatchesNoChange) {
    runtime::ManualRuntime runtime;
    runtime.facts().platform = runtime::Platform::Android;
    ScriptedScreen screen;
    screen.width = 720;
    screen.height = 1280;
    ScreenSetup setup(runtime, &screen, {});
    int changes = 0;
    setup.change().connect([&] { ++changes; });
    screen.width = 1280;
    screen.height = 720;
    screen.resizedSignal.emit();
    runtime.advance(2);
    EXPECT_EQ(changes, 1);
    // Landscape again after a new start of listening would measure the same size: no change.
    ScreenSetup again(runtime, &screen, {});
    // Both set-ups add to the same counter, so a value that stays at one shows that neither
    // announced a change.
    again.change().connect([&] { ++changes; });
    screen.resizedSignal.emit();
    runtime.advance(2);
    EXPECT_EQ(changes, 1);
}

TEST(UncaughtErrorRouterTest, TheFirstErrorObjectEveryErrorEventAndEveryOtherThrowAreTracked) {
    std::vector<std::pair<std::string, std::string>> tracked;
    UncaughtErrorRouter router(
        [&](const std::string& text, const std::string& data) { tracked.emplace_back(text, data); });
    router(std::make_exception_ptr(Error("first", 7)));
    // A second error object, dropped because one was already tracked. Error events do not share
    // this limit, which is why the identical pair below is tracked twice.
    router(std::make_exception_ptr(std::runtime_error("second")));
    router(std::make_exception_ptr(ErrorEvent("ioError", 2032, "Stream Error")));
    router(std::make_exception_ptr(ErrorEvent("ioError", 2032, "Stream Error")));
    router(std::make_exception_ptr(42));
    router(nullptr);
    // Six calls leave four entries: the first error, both events and the thrown int. The second
    // error and the null pointer add nothing.
    ASSERT_EQ(tracked.size(), 4u);
    EXPECT_EQ(tracked[0], (std::pair<std::string, std::string>{"Error", "Error #7: first"}));
    EXPECT_EQ(tracked[1].first, "ErrorEvent");
    EXPECT_NE(tracked[1].second.find("Stream Error"), std::string::npos);
    EXPECT_EQ(tracked[2], tracked[1]);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check; the rest of the text is left open.
    EXPECT_EQ(tracked[3].first.rfind("a non-Error, non-ErrorEvent type was thrown and uncaught, ", 0), 0u);
}

TEST(UncaughtErrorRouterTest, ATrackerThatThrowsEndsNothing) {
    UncaughtErrorRouter router(
        [](const std::string&, const std::string&) { throw std::runtime_error("no logger"); });
    EXPECT_NO_THROW(router(std::make_exception_ptr(std::runtime_error("x"))));
    // The int takes the route for other thrown types, so the throwing tracker is tried on both
    // that route and the one for errors.
    EXPECT_NO_THROW(router(std::make_exception_ptr(5)));
}

}  // namespace
}  // namespace qx::app

namespace qx::app {
namespace {

TEST(HideManagerTest, HidesAndShowsItsListAndARemovedNodeIsVisibleAgain) {
    scene::Container a, b, outside;
    HideManager hide;
    hide.addSprite(&a);
    hide.addSprite(&a);  // listed twice
    hide.addSprite(&b);
    hide.addSprite(nullptr);
    // The node listed twice counts twice and the null is ignored, which gives 3.
    EXPECT_EQ(hide.size(), 3u);
    hide.hideAll();
    EXPECT_FALSE(a.visible());
    EXPECT_FALSE(b.visible());
    hide.removeSprite(&a);
    EXPECT_TRUE(a.visible());
    // One call removes both entries of the node, taking the list from 3 to 1. Had one stayed
    // behind, the last hideAll would hide the node again.
    EXPECT_EQ(hide.size(), 1u);
    outside.setVisible(false);
    hide.removeSprite(&outside);  // not listed: left as it is
    EXPECT_FALSE(outside.visible());
    hide.showAll();
    EXPECT_TRUE(b.visible());
    hide.hideAll();
    EXPECT_TRUE(a.visible());
}

}  // namespace
}  // namespace qx::app
