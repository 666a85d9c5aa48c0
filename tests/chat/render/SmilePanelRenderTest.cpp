// The smiley panel on the theme's textures, at the three scale sets.
#include <gtest/gtest.h>

#include <map>

#include "Gallery.h"
#include "chat/smileys/SmilesDataModel.h"
#include "chat/view/SmilePanelView.h"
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

TEST_P(SmilePanelRenderTest, TheVisibleSmileysStandInRowsOfEightAndATapGivesTheCode) {
    themegallery::ThemeWorld world(GetParam());
    const SmilesDataModel smiles;
    const double w = world.stage.stageWidth(), h = world.stage.stageHeight();
    auto& panel = world.stage.addChild(std::make_unique<SmilePanelView>(world.sets.main(), w, h));
    panel.setSmileCategory(SmilesDataModel::SIMPLE_SMILE);
    panel.setSmiles(smiles.getSmilesByGroup(panel.smileCategory()));
    world.toolkit->validateNow();
    world.runtime.advance(16);
    world.toolkit->validateNow();

    EXPECT_DOUBLE_EQ(panel.actualWidth(), 192);
    EXPECT_DOUBLE_EQ(panel.actualHeight(), 160);
    EXPECT_NEAR(panel.smileSize(), 20.8, 1e-9);
    ASSERT_EQ(panel.buttons().size(), 28u);
    std::map<double, int> rows;
    for (const auto* button : panel.buttons()) {
        ++rows[button->y()];
    }
    std::vector<int> counts;
    for (const auto& [y, n] : rows) {
        counts.push_back(n);
    }
    EXPECT_EQ(counts, (std::vector<int>{8, 8, 8, 4}));
    qx::testing::expectMatchesGolden(world.snapshot(), kGoldenDir,
                                     "smile_panel_" + std::to_string(GetParam()) + "x");

    std::vector<std::string> picked;
    panel.smileTriggered.connect([&](const std::string& code) { picked.push_back(code); });
    int closes = 0;
    panel.closed.connect([&] { ++closes; });
    panel.addOverlayListener();
    const auto tapAt = [&](scene::Point at) {
        world.stage.processTouch(1, scene::TouchPhase::Began, at, 0);
        world.stage.processTouch(1, scene::TouchPhase::Ended, at, 10);
    };
    auto* yes = panel.buttons()[11];
    tapAt(yes->localToGlobal({yes->width() / 2, yes->height() / 2}));
    EXPECT_EQ(picked, std::vector<std::string>{":ok:"});
    EXPECT_EQ(closes, 0);
    tapAt({2, 2});
    EXPECT_EQ(closes, 1);
    // Refilled after a clear, each smiley shows once.
    panel.clear();
    panel.setSmiles(smiles.getSmilesByGroup(1));
    EXPECT_EQ(panel.buttons().size(), 28u);
    EXPECT_EQ(panel.container().content().numChildren(), 28u);
}

INSTANTIATE_TEST_SUITE_P(Scales, SmilePanelRenderTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::chat
