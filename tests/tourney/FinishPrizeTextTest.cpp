/*
 * Checks two display rules that need no fixture: rounding a prize for the finish text, and turning
 * a tourney's time limit and elapsed time into a clock.
 */
#include <gtest/gtest.h>

#include "tourney/view/finishSnG/FinishPrizeText.h"

namespace qx::tourney::test {
namespace {

TEST(FinishPrizeText, ShowsATenthOfTheLargestUnit) {
    struct Row {
        double prize, shown;
    };
    // The step is a tenth of the largest unit reached, with halves going up: 1250 has a step of
    // 100 and shows 1300, while 750 is below a thousand and stays.
    for (const Row& row : {Row{0, 0}, Row{750, 750}, Row{999.6, 1000}, Row{1249, 1200}, Row{1250, 1300},
                           Row{12345, 12300}, Row{1234567, 1200000}, Row{2550000, 2600000},
                           Row{123456789012, 123500000000}, Row{999999999999999, 1e15}}) {
        EXPECT_DOUBLE_EQ(convertWinnings(row.prize), row.shown) << row.prize;
    }
    // NaN equals nothing, itself included, so it needs isnan.
    EXPECT_TRUE(std::isnan(convertWinnings(1e18)));
}

}  // namespace
}  // namespace qx::tourney::test

#include "tourney/view/tourneyPanel/PanelTourneyInfoView.h"

namespace qx::tourney::test {
namespace {

TEST(TourneyPanelClock, CountsDownALimitAndUpOtherwiseNeverBelowZero) {
    constexpr double kMinute = 60000;
    struct Row {
        int limit;
        double elapsed;
        const char* shown;
    };
    // A limit of 30 minutes less 29.5 leaves 30 seconds, and an overrun shows zero. Without a
    // limit, 25 hours wrap past midnight to 01:00:00.
    for (const Row& row : {Row{30, 29.5 * kMinute, "00:00:30"}, Row{30, 31 * kMinute, "00:00:00"},
                           Row{0, 3723000, "01:02:03"}, Row{0, 25 * 60 * kMinute, "01:00:00"},
                           Row{30, std::nan(""), "00:00:00"}, Row{0, std::nan(""), "00:00:00"}}) {
        EXPECT_EQ(formatTimeOfDayUTC(tourneyClockValue(row.limit, row.elapsed)), row.shown)
            << row.limit << " " << row.elapsed;
    }
}

}  // namespace
}  // namespace qx::tourney::test
