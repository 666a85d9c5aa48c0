// The smiley panel on the theme's textures, at the three scale sets.
#include <gtest/gtest.h>

#include <map>

#include "Gallery.h"
#include "chat/model/SmilesDataModel.h"
#include "chat/view/smilePanel/SmilePanelView.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/lists/Scroller.h"
#include "support/Golden.h"
#include "support/GuiApplication.h"

namespace qx::chat {
namespace {

constexpr const char* kPanelGoldenDir = "tests/chat/render/golden";

class SmilePanelRenderTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("chat_render_tests"); }
};

// Checks the grid, compares the picture, then taps. The picture is taken before any touch, so no
// pressed button can show in it.
TEST_P(SmilePanelRenderTest, TheVisibleSmileysStandInRowsOfEightAndATapGivesTheCode) {
    themegallery::ThemeWorld world(GetParam());
    const SmilesDataModel smiles;
    const double w = world.stage.stageWidth(), h = world.stage.stageHeight();
    auto& panel = world.stage.addChild(std::make_unique<SmilePanelView>(world.sets.main(), w, h));
    // The category is set first because the next line reads it back to choose the smileys.
    panel.setSmileCategory(SmilesDataModel::SIMPLE_SMILE);
    panel.setSmiles(smiles.getSmilesByGroup(panel.smileCategory()));
    world.toolkit->validateNow();
    world.runtime.advance(16);
    world.toolkit->validateNow();

    EXPECT_DOUBLE_EQ(panel.actualWidth(), 192);
    EXPECT_DOUBLE_EQ(panel.actualHeight(), 160);
    // Eight smileys of 20.8 take 166.4 of the panel's 192, which leaves 25.6 for everything beside
    // and between them.
    EXPECT_NEAR(panel.smileSize(), 20.8, 1e-9);
    ASSERT_EQ(panel.buttons().size(), 28u);
    // Buttons are grouped by their exact y, which works because the buttons of a row share one
    // value. The map is sorted by y, so the counts run from the top row down: 8 + 8 + 8 + 4 = 28.
    std::map<double, int> rows;
    for (const auto* button : panel.buttons()) {
        ++rows[button->y()];
    }
    std::vector<int> counts;
    for (const auto& [y, n] : rows) {
        counts.push_back(n);
    }
    EXPECT_EQ(counts, (std::vector<int>{8, 8, 8, 4}));
    qx::testing::expectMatchesGolden(world.snapshot(), kPanelGoldenDir,
                                     "smile_panel_" + std::to_string(GetParam()) + "x");

    std::vector<std::string> picked;
    // Both signals are recorded, so each tap can be checked for what it did and for what it left
    // alone.
    panel.smileTriggered.connect([&](const std::string& code) { picked.push_back(code); });
    int closes = 0;
    panel.closed.connect([&] { ++closes; });
    // Touches outside the panel are only looked for once this listener is added. It is called by
    // hand because this test has no mediator.
    panel.addOverlayListener();
    // A tap is a touch that begins and ends at the same point under the same touch id.
    const auto tapAt = [&](scene::Point at) {
        world.stage.processTouch(1, scene::TouchPhase::Began, at, 0);
        world.stage.processTouch(1, scene::TouchPhase::Ended, at, 10);
    };
    // Index 11 is 8 + 3, the fourth smiley of the second row.
    auto* yes = panel.buttons()[11];
    // Touches are given in stage coordinates, so the middle of the button is converted from its
    // own.
    tapAt(yes->localToGlobal({yes->width() / 2, yes->height() / 2}));
    EXPECT_EQ(picked, std::vector<std::string>{":ok:"});
    EXPECT_EQ(closes, 0);
    // The corner of the stage lies outside the panel, so this tap closes it and picks nothing; the
    // tap on the button before it closed nothing.
    tapAt({2, 2});
    EXPECT_EQ(closes, 1);
    // Refilled after a clear, each smiley shows once.
    panel.clear();
    panel.setSmiles(smiles.getSmilesByGroup(1));
    EXPECT_EQ(panel.buttons().size(), 28u);
    // The children are counted as well as the button list, so buttons of the first filling left
    // behind in the container would show up here.
    EXPECT_EQ(panel.container().content().numChildren(), 28u);
}

INSTANTIATE_TEST_SUITE_P(Scales, SmilePanelRenderTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::chat

#include "chat/view/smilePanel/SmilePanelViewMediator.h"
#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"

namespace qx::chat {
namespace {

// Runs two lives of one panel, each with its own mediator: the first ends by the back key, the
// second by a touch outside. The popup's counter shows that the panel uses up the back key as long
// as it is open.
TEST(SmilePanelMediatorTest, FillsThePanelAndTheBackKeyOrAnOutsideTouchTakesOnlyItOff) {
    qx::testing::ensureGuiApplication("chat_render_tests");
    themegallery::ThemeWorld world(1);
    const SmilesDataModel smiles;
    // The dispatcher gets no stage, so keys reach it only through onKeyDown().
    auto keys = std::make_shared<PriorityKeyDownEventDispatcher>(nullptr);
    int popupBacks = 0;
    // The popup that holds the chat page listens before the panel.
    keys->addEventListener(&popupBacks, [&](KeyboardEvent& e) {
        if (!e.isDefaultPrevented() && e.isBack()) {
            ++popupBacks;
        }
    });
    const double w = world.stage.stageWidth(), h = world.stage.stageHeight();
    // Owns the panel once it is taken off the stage. The reference panel stays valid after that
    // because the node is moved here and not destroyed.
    std::unique_ptr<scene::Node> kept;
    auto& panel = world.stage.addChild(std::make_unique<SmilePanelView>(world.sets.main(), w, h));
    panel.setSmileCategory(SmilesDataModel::SIMPLE_SMILE);
    // The world owns the runtime, so the shared pointer gets a deleter that does nothing. The last
    // service does the actual taking off: the mediator asks, and the test keeps the node.
    auto mediator = std::make_unique<SmilePanelViewMediator>(
        SmilePanelViewMediator::Services{
            keys, std::shared_ptr<runtime::IRuntime>(&world.runtime, [](auto*) {}), &smiles,
            [&](SmilePanelView& view) { kept = world.stage.removeChild(view); }},
        panel);
    mediator->onRegister();
    EXPECT_EQ(panel.buttons().size(), 28u);

    EXPECT_TRUE(keys->onKeyDown(KeyboardEvent::BACK));
    // A frame is run before the result is read, so the test also holds if the panel is taken off
    // after the key press and not within it.
    world.runtime.advance(16);
    EXPECT_EQ(popupBacks, 0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(panel.parent(), nullptr);
    // The old mediator is told of the removal and dropped before a new one is made for the same
    // panel.
    mediator->onRemove();
    mediator.reset();

    // Put back: a new mediator refills it once; a touch outside takes it off again.
    auto& again =
        world.stage.addChild(std::unique_ptr<SmilePanelView>(static_cast<SmilePanelView*>(kept.release())));
    mediator = std::make_unique<SmilePanelViewMediator>(
        SmilePanelViewMediator::Services{
            keys, std::shared_ptr<runtime::IRuntime>(&world.runtime, [](auto*) {}), &smiles,
            [&](SmilePanelView& view) { kept = world.stage.removeChild(view); }},
        again);
    mediator->onRegister();
    world.toolkit->validateNow();
    // The panel came back with its first filling, yet there are 28 buttons and not 56.
    EXPECT_EQ(again.buttons().size(), 28u);
    world.stage.processTouch(1, scene::TouchPhase::Began, {2, 2}, 0);
    world.stage.processTouch(1, scene::TouchPhase::Ended, {2, 2}, 10);
    world.runtime.advance(16);
    EXPECT_TRUE(kept);
    // After this the mediator no longer takes the back key, so the next press reaches the popup
    // and is counted once.
    mediator->onRemove();
    // Once the panel is gone the popup's listener has the key.
    keys->onKeyDown(KeyboardEvent::BACK);
    EXPECT_EQ(popupBacks, 1);
}

}  // namespace
}  // namespace qx::chat
