// The 5- and 9-seat rooms after the flop on the own turn, with the bet slider open, on
// the two common phone shapes and a tablet's: the table fits the stage's width or 55 % of
// its height, and the seats, bets, dealer mark, board, pot, felt and slider stand clear of
// each other (at 4:3 the nine-seat table's bottom row reaches under the buttons).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../LaidOutTables.h"
#include "support/Golden.h"

namespace qx::table::scene::testing {
namespace {

struct Shape {
    const char* name;
    double widthToHeight;
};

TEST(TableShapes, FiveAndNineSeatsMidHandAt16To9And19Point5To9And4To3) {
    constexpr int kScale = 2;
    for (const Shape shape : {Shape{"16x9", 16.0 / 9}, Shape{"19_5x9", 19.5 / 9}, Shape{"4x3", 4.0 / 3}}) {
        const double stageWidth = std::floor(320 * shape.widthToHeight);
        LaidOutTables tables(kScale, stageWidth, pictureSize(kScale, stageWidth));
        for (const int seats : {5, 9}) {
            qx::testing::expectMatchesGolden(tables.midHand({seats, false, false}, kScale),
                                             "tests/table/scene/screen/golden",
                                             "room_" + std::to_string(seats) + "_seats_" + shape.name);
        }
    }
}

}  // namespace
}  // namespace qx::table::scene::testing
