// The turn timer around avatar-sized boxes at 0 %, 35 %, 50 % and 90 % of a run.
#include <gtest/gtest.h>

#include "platform/scene/Quad.h"
#include "support/Golden.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/seat/AvatarProgressView.h"

namespace qx::table::scene {
namespace {

class RingAtScale : public ::testing::TestWithParam<int> {};

TEST_P(RingAtScale, DrainsAndReddensAlongItsRun) {
    const int scale = GetParam();
    testing::SceneWorld world(scale);
    auto& stage = world.theme.stage;
    stage.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x1F5C3A)));
    const double margin = 6.4;
    auto& assets = world.assets();
    AvatarProgressArt art{margin,
                          [&assets, margin](double w, double h) {
                              auto picture = assets.getScale9Image("avatarProgressBg");
                              // The margin is added once to each side length, so a box of 100 by
                              // 82 gets a picture of 106.4 by 88.4.
                              picture->setSize(w + margin, h + margin);
                              return picture;
                          },
                          [&assets] { return assets.getTexture("avatarProgressMask"); }};
    // A clock of its own for each ring, so each stops at its moment.
    std::vector<std::unique_ptr<motion::Juggler>> clocks;
    // Declared after the clocks, so the rings are destroyed first and none outlives the clock it
    // runs on.
    std::vector<std::unique_ptr<AvatarProgressView>> rings;
    // Seconds out of a turn of 20: 7 / 20 is 35 %, 10 / 20 is 50 % and 18 / 20 is 90 %.
    const double moments[] = {0, 7, 10, 18};
    for (int i = 0; i < 4; ++i) {
        auto& seat = stage.addChild(std::make_unique<qx::scene::Container>());
        // The boxes start at x 40, 170, 300 and 430. Each is 100 wide, which leaves gaps of 30 and
        // ends the last at 530 of 568.
        seat.setPosition(40 + i * 130, 110);
        auto& avatar =
            seat.addChild(std::make_unique<qx::scene::Quad>(100, 82, qx::scene::Color::rgb(0x2A3440)));
        // The vector holds pointers, so this reference stays good when later rounds make the
        // vector grow.
        auto& clock = *clocks.emplace_back(std::make_unique<motion::Juggler>());
        auto& ring = *rings.emplace_back(std::make_unique<AvatarProgressView>(art, clock, world.sounds));
        // The box and the length of the turn are set before on() starts the run.
        ring.setTarget(avatar).setTime(20).on();
        // The first ring advances by 0 and so shows the start of the run.
        clock.advance(moments[i]);
    }
    qx::testing::expectMatchesGolden(world.theme.snapshot(), "tests/table/scene/golden",
                                     "turn_ring_" + std::to_string(scale) + "x");
}

INSTANTIATE_TEST_SUITE_P(ScaleSets, RingAtScale, ::testing::Values(1, 2));

}  // namespace
}  // namespace qx::table::scene
