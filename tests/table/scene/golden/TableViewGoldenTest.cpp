// The drawn table of 2, 5 and 9 seats mid-hand after the flop: the felt with its name
// and blinds, the croupier, the pot plate, the board, seated players (one of them on
// his turn, one away) and free and reserved seats.
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "table/scene/common/DrawnTable.h"

namespace qx::table::scene {
namespace {

class TableViewAt : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(TableViewAt, MidHandAfterTheFlop) {
    const auto [seats, scale] = GetParam();
    testing::DrawnTable table({seats, scale});
    table.midHandAfterTheFlop();
    table.world.runtime.advance(10000);
    table.world.theme.toolkit->validateNow();
    qx::testing::expectMatchesGolden(
        table.world.theme.snapshot(), "tests/table/scene/golden",
        "table_view_" + std::to_string(seats) + "_seats_" + std::to_string(scale) + "x");
}

INSTANTIATE_TEST_SUITE_P(SeatsAndScales, TableViewAt,
                         ::testing::Combine(::testing::Values(2, 5, 9), ::testing::Values(1, 2, 3)));

}  // namespace
}  // namespace qx::table::scene
