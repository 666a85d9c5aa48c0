/*
 * Checks the drawer control that holds the game screen as its content and a side panel as its left
 * drawer. Events raised on the screen, the Back key and a real tap open the drawer, and the
 * recording panel and the screen's own button show that both sides heard of it. Opening and
 * closing take time, so the clocks must be moved on before the result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenKit.h"
#include "core/input/KeyboardEvent.h"
#include "table/scene/screen/GameScreenDrawers.h"

namespace qx::table::scene {
namespace {

struct RecordingSidePanel : IGameSidePanel {
    std::vector<std::string> calls;
    void onOpenDrawer() override { calls.push_back("open"); }
    void onCloseDrawer() override { calls.push_back("close"); }
    // The delay is cut to whole units, so the expected text reads "blink 0".
    void delayedBlinkExitButton(double delay) override {
        calls.push_back("blink " + std::to_string(int(delay)));
    }
};

// The screen of table 77 as the content of its drawer control, the side drawer a
// plain panel with a recording control.
struct Drawer : ::testing::Test {
    testing::ScreenKit k;
    RecordingSidePanel panel;
    // Not owned: the stage holds the drawers once they are added.
    GameScreenDrawers* drawers = nullptr;

    Drawer() {
        k.screen();
        auto made = std::make_unique<GameScreenDrawers>(
            std::move(k.owned), GameSidePanelParts{std::make_unique<qx::scene::Quad>(80, 320), &panel},
            k.metrics);
        drawers = &k.world.theme.stage.addChild(std::move(made));
        k.createGame();
    }
    // The logic goes first, while the screen still exists. The kit's pointer to the screen is
    // cleared before the drawers that took the screen over are disposed and removed.
    ~Drawer() override {
        k.logic.reset();
        k.view = nullptr;
        drawers->dispose();
        k.world.theme.stage.removeChild(*drawers);
    }
    // The kit has two clocks, the theme's and the world's, and both have to pass for the drawer
    // and the screen to come to rest.
    void settle() {
        k.world.theme.runtime.advance(1000);
        k.world.runtime.advance(1000);
    }
};

TEST_F(Drawer, TheDrawerButtonAndTheBackKeyOpenItAndBothSidesHearOpenAndClose) {
    NewGameView& screen = drawers->screen();
    screen.raise(NewGameView::LEFT_DRAWER_TOGGLE);
    settle();
    EXPECT_TRUE(drawers->isLeftDrawerOpen());
    EXPECT_EQ(panel.calls, std::vector<std::string>{"open"});
    EXPECT_FALSE(screen.drawerButton().visible());
    EXPECT_DOUBLE_EQ(drawers->minimumDragDistance(), GameScreenDrawers::OPEN_DRAG_DISTANCE);
    k.keys.onKeyDown(KeyboardEvent::BACK);
    EXPECT_EQ(panel.calls.size(), 1u) << "the open drawer's Back is not the screen's";

    drawers->closeLeftDrawer();
    settle();
    EXPECT_EQ(panel.calls.back(), "close");
    EXPECT_TRUE(screen.drawerButton().visible());
    EXPECT_DOUBLE_EQ(drawers->minimumDragDistance(), GameScreenDrawers::CLOSED_DRAG_DISTANCE);

    // Opening by the Back key differs from the button: the panel is told to blink its exit button
    // first, with a delay of 0.
    k.keys.onKeyDown(KeyboardEvent::BACK);
    settle();
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"open", "close", "blink 0", "open"}))
        << "the exit button lit before the drawer opens";
    EXPECT_TRUE(drawers->isLeftDrawerOpen());
}

// A side panel that, as a real one, knows its width only once it has been drawn.
struct MeasuredPanel final : ui::Control {
    // Reports the same 80 x 320 as the plain panel of the fixture, but not before a drawing pass
    // has run.
    void draw() override { saveMeasurements(80, 320); }
};

// The finger's first tap comes before any frame has drawn the control.
TEST(DrawerTap, AFirstTapOnTheDrawerButtonOpensTheDrawerAndItStaysOpen) {
    testing::ScreenKit k;
    RecordingSidePanel panel;
    k.screen();
    auto side = std::make_unique<MeasuredPanel>();
    side->setToolkit(k.world.theme.toolkit.get());
    auto& drawers = k.world.theme.stage.addChild(std::make_unique<GameScreenDrawers>(
        std::move(k.owned), GameSidePanelParts{std::move(side), &panel}, k.metrics));
    k.createGame();
    ui::Button& button = drawers.screen().drawerButton();
    // The tap goes to the middle of the button's box, taken before any clock has moved.
    const auto box = button.bounds(nullptr);
    const qx::scene::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    auto& stage = k.world.theme.stage;
    // Down and up at the same point, 50 ms apart by the given times. No runtime advances in
    // between, so the opening starts with the side panel still unmeasured.
    stage.processTouch(1, qx::scene::TouchPhase::Began, centre, 0);
    stage.processTouch(1, qx::scene::TouchPhase::Ended, centre, 50);
    k.world.theme.runtime.advance(1000);
    k.world.runtime.advance(1000);
    EXPECT_TRUE(drawers.isLeftDrawerOpen());
    EXPECT_EQ(panel.calls, std::vector<std::string>{"open"});
    k.logic.reset();
    k.view = nullptr;
    drawers.dispose();
    stage.removeChild(drawers);
}

TEST_F(Drawer, DraggingTheDrawerHoldsTheSwipe) {
    NewGameView& screen = drawers->screen();
    // The gesture can be null, so it is asserted before it is used below.
    ASSERT_NE(screen.gesture(), nullptr);
    drawers->beganInteraction().emit();
    EXPECT_FALSE(screen.gesture()->enabled());
    drawers->endedInteraction().emit();
    EXPECT_TRUE(screen.gesture()->enabled());
}

}  // namespace
}  // namespace qx::table::scene
