// The values of the statistics rows, from the profile's numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "core/format/NumberFormatterUtil.h"
#include "profile/model/StatisticsRules.h"

namespace qx::profile::test {
namespace {

// Two wins of three are 66.67 percent and give 66, not 67. Five wins without a game give 0 rather
// than a division by zero, and a NaN count gives 0 too.
TEST(StatisticsRules, WinPercentIsCutTowardsZeroAndZeroWithoutGames) {
    struct Case {
        double won, played;
        int percent;
    };
    for (const Case& c : {Case{1, 3, 33}, Case{2, 3, 66}, Case{0, 0, 0}, Case{5, 0, 0}, Case{NAN, 4, 0}}) {
        SCOPED_TRACE(std::to_string(c.won) + "/" + std::to_string(c.played));
        EXPECT_EQ(StatisticsRules::winPercent(c.won, c.played), c.percent);
    }
}

TEST(StatisticsRules, BestHandNamesItsCategory) {
    struct Case {
        std::optional<std::string> combo;
        const char* tag;
    };
    // A missing or blank combination falls back to the high card. Cards thirteen apart share a
    // rank: 0, 13 and 26 are three of a kind and 1 and 14 a pair, hence the full house. The run 8
    // to 12 ends on the ace, one above the king.
    const Case cases[] = {
        {std::nullopt, "common.cardCombinations.highCard"},
        {std::string("  "), "common.cardCombinations.highCard"},
        // Nine to king of clubs.
        {std::string("7,8,9,10,11"), "common.cardCombinations.straightFlush"},
        {std::string("8,9,10,11,12"), "common.cardCombinations.royalFlush"},
        {std::string("0,13,26,1,14"), "common.cardCombinations.fullHouse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo.value_or("none"));
        EXPECT_EQ(StatisticsRules::bestComboTag(c.combo), c.tag);
    }
}

// 1,500,000 is shortened while 25,000 is written out with its separator. Popularity has no
// separators, and NaN reads as "0".
TEST(StatisticsRules, AmountsByTheirRowsDigits) {
    format::NumberFormatterUtil english("en");
    EXPECT_EQ(StatisticsRules::maxWinText(english, 1500000), "1.5M");
    EXPECT_EQ(StatisticsRules::maxWinText(english, 25000), "25,000");
    EXPECT_EQ(StatisticsRules::popularityText(1234567), "1234567");
    EXPECT_EQ(StatisticsRules::popularityText(NAN), "0");
    EXPECT_EQ(StatisticsRules::playedText(english, 1234567), "1,234,567");
}

}  // namespace
}  // namespace qx::profile::test
