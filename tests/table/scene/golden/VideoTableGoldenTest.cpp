// The 9-seat video table mid-hand after the flop, with the camera's test pattern in
// every seated player's video: at the plain video size and at the VIP size.
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "table/scene/common/DrawnTable.h"

namespace qx::table::scene {
namespace {

class VideoTableAt : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(VideoTableAt, MidHandAfterTheFlop) {
    const auto [vip, scale] = GetParam();
    testing::DrawnTable table({9, scale, true, vip});
    table.midHandAfterTheFlop();
    table.showTestPattern();
    table.world.runtime.advance(10000);
    // The camera draws and the frames upload on the stage's own frames.
    table.world.theme.runtime.advance(1000);
    table.world.theme.toolkit->validateNow();
    qx::testing::expectMatchesGolden(
        table.world.theme.snapshot(), "tests/table/scene/golden",
        std::string("video_table_9_seats_") + (vip ? "vip_" : "") + std::to_string(scale) + "x");
}

INSTANTIATE_TEST_SUITE_P(VipAndScales, VideoTableAt,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(1, 2, 3)));

}  // namespace
}  // namespace qx::table::scene
