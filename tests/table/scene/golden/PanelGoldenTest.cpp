// The action panel's three sets (a pre-action chosen) and the bet slider with its
// presets and leaf, at each scale set.
#include <gtest/gtest.h>

#include "platform/scene/Quad.h"
#include "support/Golden.h"
#include "table/scene/common/PanelTexts.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/controls/ActionPanelView.h"

namespace qx::table::scene {
namespace {

constexpr const char* kGoldenDir = "tests/table/scene/golden";

class PanelSets : public ::testing::TestWithParam<int> {};

TEST_P(PanelSets, TheThreeSetsAndTheSliderMatchTheirGoldenPicture) {
    const int scale = GetParam();
    testing::SceneWorld world(scale);
    auto& stage = world.theme.stage;
    stage.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x1F5C3A)));
    // The stage owns the views; these plain pointers only let the lines below reach each one
    // again.
    ActionPanelView* views[3];
    for (int i = 0; i < 3; ++i) {
        auto& view = stage.addChild(std::make_unique<ActionPanelView>(world.assets(), testing::panelText));
        // The step of 70 puts the sets at y 20, 90 and 160, one below the other in the same
        // column.
        view.setPosition(290, 20 + i * 70);
        view.createActionLayout(38, 270);
        views[i] = &view;
    }
    views[0]->showActionPanel();
    views[0]->updateCheckCallButtonText("Call 20");
    views[0]->updateBetRaiseButtonText("Raise 40");
    views[1]->showAutoActionPanel();
    views[1]->updateAutoCheckCallButtonText("Call 20");
    // Index 1 is the second button of the automatic set; selecting it is what puts the chosen
    // pre-action into the picture.
    views[1]->buttons()[1]->setSelected(true);
    views[2]->showActionShowDownPanel();

    auto& slider = stage.addChild(std::make_unique<BetSlider>(world.assets(), 51.3, 224));
    slider.setPosition(200, 48);
    // The amounts go in before moveTo(), which then picks 620, between the 40 and the 2000 given
    // here.
    slider.updateSlider(40, 2000, 900, 20);
    slider.moveTo(620);

    qx::testing::expectMatchesGolden(world.theme.snapshot(), kGoldenDir,
                                     "action_panel_" + std::to_string(scale) + "x");
}

// Each scale is compared with a picture of its own, from action_panel_1x to action_panel_3x.
INSTANTIATE_TEST_SUITE_P(ScaleSets, PanelSets, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::table::scene
