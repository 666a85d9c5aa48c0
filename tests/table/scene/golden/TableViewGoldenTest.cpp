// The drawn table of 2, 5 and 9 seats mid-hand after the flop: the felt with its name
// and blinds, the croupier, the pot plate, the board, seated players (one of them on
// his turn, one away) and free and reserved seats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

double luminance(qx::scene::Color c) {
    return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255;
}

// The croupier's words (the winning combination at a showdown, the thanks for a tip) are
// read on his bubble: inside the bubble, between its paddings, the letters stand out
// from the bubble's own colour, at every scale set.
TEST(CroupierSpeech, TheWordsStandOutFromTheirBubble) {
    for (const int scale : {1, 2, 3}) {
        testing::DrawnTable table({5, scale});
        table.view->showCroupierSpeech("Two pairs, kings and nines");
        const auto picture = table.world.theme.snapshot();
        const auto* speech = table.view->speech();
        ASSERT_NE(speech, nullptr);
        EXPECT_EQ(speech->text(), "Two pairs, kings and nines");
        const auto box = speech->bounds(&table.root());
        ASSERT_GT(box.width, speech->paddingLeft() + speech->paddingRight()) << "the bubble follows its text";
        double darkest = 1, lightest = 0;
        const int x0 = static_cast<int>(std::ceil((box.x + speech->paddingLeft()) * scale));
        const int x1 = static_cast<int>((box.x + box.width - speech->paddingRight()) * scale);
        const int y0 = static_cast<int>(std::ceil(box.y * scale)) + 1;
        const int y1 = static_cast<int>((box.y + box.height * 0.7) * scale);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const double l = luminance(picture.pixel(x, y));
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        }
        EXPECT_GT(lightest - darkest, 0.5)
            << "at " << scale << "x the speech reads " << darkest << " to " << lightest;
    }
}

}  // namespace
}  // namespace qx::table::scene
