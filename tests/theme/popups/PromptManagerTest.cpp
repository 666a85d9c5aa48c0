// Toasts on a manual timeline: slots, fades and moves, the close timer, taps and the
// reuse of pooled views.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/logging/CapturingLogger.h"
#include "platform/scene/Image.h"
#include "platform/ui/controls/Label.h"
#include "theme/popups/PopupWorld.h"
#include "theme/popups/PromptManager.h"

namespace qx::theme::testing {
namespace {

struct PromptManagerTest : ::testing::Test {
    // Declared first because the members below are built from its stage, runtime and textures, and
    // so destroyed last. Passing true loads the textures the icon checks compare.
    PopupWorld w{true};
    std::shared_ptr<logging::CapturingLogger> logger = std::make_shared<logging::CapturingLogger>();
    scene::Container& layer = w.world->stage.addChild(std::make_unique<scene::Container>());
    std::unique_ptr<PromptManager> owned = std::make_unique<PromptManager>(
        w.world->sets.main(), w.world->runtime, w.world->juggler, w.world->stage, logger);
    PromptManager& prompts = *owned;
    std::int64_t now = 0;

    PromptManagerTest() { prompts.setPromptContainer(&layer); }
    // The manager goes while the layer it was given still exists; only then is the layer taken off
    // the stage.
    ~PromptManagerTest() override {
        owned.reset();
        w.world->stage.removeChild(layer);
    }

    // Moves the clock to t milliseconds after the start, a frame at a time.
    void at(std::int64_t t) {
        // Whole frames of 16 ms and a shorter last one: at(100) from 0 makes six frames and one of
        // 4 ms. Times are absolute, so a t that has passed already does nothing.
        while (now < t) {
            const std::int64_t step = std::min<std::int64_t>(16, t - now);
            w.world->runtime.advance(step);
            now += step;
        }
    }
    // Index 0 is the newest toast, in the upper slot; an index past the stack throws.
    PromptView& view(std::size_t i) { return *prompts.stack().at(i); }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (auto* v : prompts.stack()) {
            out.push_back(v->label());
        }
        return out;
    }
    // Aims at the view's centre as it stands now, so a toast that is still moving is hit where it
    // is.
    void tap(PromptView& v) {
        const scene::Point p = v.localToGlobal({v.width() / 2, v.height() / 2});
        w.world->stage.processTouch(3, scene::TouchPhase::Began, p, now);
        w.world->stage.processTouch(3, scene::TouchPhase::Ended, p, now);
    }
};

TEST_F(PromptManagerTest, AToastIsSizedBySHPAndShowsTheInfoIconByDefault) {
    prompts.showPrompt("hello");
    PromptView& v = view(0);
    // Sizes are set by layout, which has to run before they are read.
    w.world->toolkit->validateNow();
    EXPECT_NEAR(v.width(), 336, 1e-9);
    EXPECT_NEAR(v.height(), 38.4, 1e-9);
    EXPECT_NEAR(v.icon().width(), 25.6, 1e-9);
    EXPECT_NEAR(v.textLabel().explicitWidth(), 284.8, 1e-9);
    EXPECT_EQ(v.icon().texture(), w.world->sets.main().getTexture(PromptIcon::ICON_INFO));
    // 284 - 168 = 116, centred on the stage's width.
    EXPECT_EQ(v.x(), 568 / 2.0 - 336 / 2.0);
    EXPECT_NEAR(prompts.stackGap(), 3.2, 1e-9);
}

TEST_F(PromptManagerTest, TheFirstToastSlidesInFadesInAndClosesItselfAfterFiveSeconds) {
    prompts.showPrompt("one", PromptIcon::ICON_ERROR);
    PromptView& v = view(0);
    // The start is a full height and one gap above the stage edge, -41.6, so the toast is out of
    // sight before it slides to 3.2.
    EXPECT_NEAR(v.y(), -(38.4 + 3.2), 1e-9);
    EXPECT_EQ(v.alpha(), 0);
    struct Point {
        std::int64_t t;
        double y, alpha;
        std::size_t onLayer;
    };
    // Marks a value that is still changing; such a row checks that it lies strictly between start
    // and end.
    const double kAny = -1;
    // At 160 ms both the slide and the fade are running, at 304 the fade is done but not the
    // slide, and at 512 the toast rests. It is still whole at 4992, just short of five seconds,
    // and gone by 5312, after its fade out.
    const std::vector<Point> timeline = {
        {160, kAny, kAny, 1}, {304, kAny, 1, 1}, {512, 3.2, 1, 1}, {4992, 3.2, 1, 1}, {5312, 3.2, kAny, 0},
    };
    for (const auto& p : timeline) {
        SCOPED_TRACE(p.t);
        at(p.t);
        EXPECT_EQ(layer.numChildren(), p.onLayer);
        // The toast has left the layer, so its view's position and alpha no longer count.
        if (p.onLayer == 0) {
            continue;
        }
        if (p.y != kAny) {
            EXPECT_NEAR(v.y(), p.y, 1e-9);
        } else {
            EXPECT_GT(v.y(), -41.6);
            EXPECT_LT(v.y(), 3.2);
        }
        if (p.alpha != kAny) {
            EXPECT_NEAR(v.alpha(), p.alpha, 1e-9);
        } else {
            EXPECT_GT(v.alpha(), 0);
            EXPECT_LT(v.alpha(), 1);
        }
    }
    EXPECT_TRUE(prompts.stack().empty());
    // Two views for a single toast: the pool holds one more than was shown.
    EXPECT_EQ(prompts.pooledCount(), 2u);
}

TEST_F(PromptManagerTest, ANewerToastTakesTheTopSlotAndAThirdPushesTheOldestOut) {
    prompts.showPrompt("one");
    at(992);
    prompts.showPrompt("two");
    EXPECT_THAT(texts(), ::testing::ElementsAre("two", "one"));
    at(1600);
    EXPECT_NEAR(view(0).y(), 3.2, 1e-9);
    // The second slot lies one toast and one gap lower: 3.2 + 38.4 + 3.2 = 44.8.
    EXPECT_NEAR(view(1).y(), 44.8, 1e-9);

    // Kept as a pointer because the next toast takes this view out of stack(), while it stays on
    // the layer to fade.
    PromptView* oldest = &view(1);
    prompts.showPrompt("three");
    EXPECT_THAT(texts(), ::testing::ElementsAre("three", "two")) << "never more than two";
    EXPECT_EQ(layer.numChildren(), 3u) << "the oldest fades out where it is";
    at(1700);
    EXPECT_NEAR(oldest->y(), 44.8, 1e-9);
    EXPECT_LT(oldest->alpha(), 1);
    at(2000);
    EXPECT_EQ(layer.numChildren(), 2u);
    EXPECT_EQ(oldest->label(), "") << "emptied back in the pool";
    // The restack after the fade sets the running moves off again for 0.5 s.
    at(2200);
    EXPECT_LT(view(0).y(), 3.2);
    at(2500);
    EXPECT_NEAR(view(0).y(), 3.2, 1e-9);
    EXPECT_NEAR(view(1).y(), 44.8, 1e-9);

    // "one"'s timer would have fired at 5000: it must not close the view that now shows "three".
    at(5500);
    EXPECT_THAT(texts(), ::testing::ElementsAre("three", "two"));
    // "three" was shown at 1600 and has until 6600, so it is still up here.
    at(6400);
    EXPECT_THAT(texts(), ::testing::ElementsAre("three")) << "two closed at 5992";
}

TEST_F(PromptManagerTest, TapsCloseTheToastTappedAndTheLowerMovesUp) {
    prompts.showPrompt("one");
    prompts.showPrompt("two");
    at(600);
    tap(view(1));  // the lower, older one
    at(912);
    EXPECT_THAT(texts(), ::testing::ElementsAre("two"));

    prompts.showPrompt("three");
    at(1500);
    // Held by reference, since index 0 means another view once this one has closed.
    PromptView& upper = view(0);
    tap(upper);
    EXPECT_FALSE(upper.hasAutoKillTimer()) << "a tap stops its close timer";
    at(1600);
    tap(upper);  // fading out already: nothing changes
    // 324 ms after the first tap but 224 after the second: the toast is gone, so the second tap
    // did not start the fade again.
    at(1824);
    EXPECT_THAT(texts(), ::testing::ElementsAre("two"));
    EXPECT_EQ(layer.numChildren(), 1u);
    at(2400);
    EXPECT_NEAR(view(0).y(), 3.2, 1e-9) << "moved up to the first slot";
    EXPECT_EQ(prompts.pooledCount(), 1u) << "each closed view returned once";
}

TEST_F(PromptManagerTest, TheSameTextTwiceShowsTwoToastsAndViewsAreReused) {
    prompts.showPrompt("same");
    prompts.showPrompt("same");
    EXPECT_THAT(texts(), ::testing::ElementsAre("same", "same"));
    EXPECT_EQ(prompts.pooledCount(), 0u);
    // Remembers both views by address, to recognise them when they come back out of the pool.
    std::set<PromptView*> made = {&view(0), &view(1)};
    at(5400);
    EXPECT_EQ(prompts.pooledCount(), 2u);
    prompts.showPrompt("again", PromptIcon::ICON_CONFIRM);
    EXPECT_TRUE(made.count(&view(0))) << "a pooled view, not a new one";
    // A reused view takes the new icon and keeps nothing of its earlier one.
    EXPECT_EQ(view(0).icon().texture(), w.world->sets.main().getTexture(PromptIcon::ICON_CONFIRM));
}

TEST_F(PromptManagerTest, AnInvalidIconKindIsRefusedBeforeAnythingChanges) {
    prompts.showPrompt("one");
    // Caught by hand because the message is checked too; FAIL() is reached when nothing was
    // thrown.
    try {
        prompts.showPrompt("two", "prompt_iconNope");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid prompt icon type: prompt_iconNope");
    }
    EXPECT_THAT(texts(), ::testing::ElementsAre("one"));
    // The view refuses a wrong kind by itself as well, without the manager.
    EXPECT_THROW(view(0).setIconType("x"), std::invalid_argument);
}

TEST_F(PromptManagerTest, AToastAskedForBeforeTheLayerIsLoggedAndDropped) {
    // A second manager that is given no container. It shares the fixture's logger, where the
    // warning has to carry the text of the lost toast.
    PromptManager early{w.world->sets.main(), w.world->runtime, w.world->juggler, w.world->stage, logger};
    early.showPrompt("too soon");
    EXPECT_TRUE(early.stack().empty());
    EXPECT_TRUE(logger->contains(logging::LogLevel::Warn, "too soon"));
}

}  // namespace
}  // namespace qx::theme::testing
