// The pot plate before the croupier with three pots, its call-out open in two columns.
#include <gtest/gtest.h>

#include "platform/scene/Quad.h"
#include "support/Golden.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/table/CroupierBanksView.h"

namespace qx::table::scene {
namespace {

class PotPlateAtScale : public ::testing::TestWithParam<int> {};

TEST_P(PotPlateAtScale, ThreePotsWithTheirCallOut) {
    const int scale = GetParam();
    testing::SceneWorld world(scale);
    // The market atlas has to be loaded before the services below ask it for a texture.
    world.theme.sets.loadMarket();
    auto& stage = world.theme.stage;
    stage.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x1F5C3A)));
    CroupierBanksView::Services services{*world.theme.toolkit,
                                         world.runtime,
                                         world.tweens,
                                         world.assets(),
                                         world.theme.sets.market().getTexture("market_chips_4"),
                                         &world.chips};
    auto& plate =
        stage.addChild(std::make_unique<CroupierBanksView>(services, 32, qx::scene::Point{284, 190}));
    plate.setPosition(284, 200);
    // Pots are numbered from 0, so these calls fill three, with amounts from hundreds to over a
    // million to show short and long figures.
    plate.updateBank(0, 1500);
    plate.updateBank(1, 300);
    plate.updateBank(2, 1250000);
    // Gives motion started by the new amounts a second to run before the call-out opens.
    world.runtime.advance(1000);
    plate.openCallOut();
    // No frame runs between opening the call-out and the snapshot, so the toolkit is told to lay
    // out its controls now.
    world.theme.toolkit->validateNow();
    qx::testing::expectMatchesGolden(world.theme.snapshot(), "tests/table/scene/golden",
                                     "pot_plate_" + std::to_string(scale) + "x");
    // The plate leaves the stage while the services it was given are still alive.
    plate.removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(ScaleSets, PotPlateAtScale, ::testing::Values(1, 2));

}  // namespace
}  // namespace qx::table::scene
