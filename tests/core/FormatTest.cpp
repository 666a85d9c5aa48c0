/*
 * Pins the exact text the formatting classes give for amounts, currencies and dates, mostly as
 * literal strings per locale. The amount table goes through the util and the formatter alike,
 * while a separate case shows where their spaces differ. Several cases change the locale or style
 * on a live object, so they also check that later calls follow the new setting. The date cases
 * share a fixture that fixes the local time zone first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "core/format/CurrencyFormatter.h"
#include "core/format/DateTimeFormatter.h"
#include "core/format/NumberFormatter.h"
#include "core/format/NumberFormatterUtil.h"

namespace qx::format {
namespace {

// NaN never compares equal to itself, so results that stay NaN are checked with std::isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct AmountCase {
    double value;
    int maxDigits;
    std::string expected;
};

TEST(FormatAmounts, EnglishExamples) {
    // The suffix is chosen from the size before rounding: 999999 with 3 digits is 999.999
    // thousand, which rounds to "1,000K" and does not move on to "1M". The digit limit counts both
    // sides of the point, so 123456 with 5 gives "123.46K". Negative values and NaN give "0", and
    // 1e27 stays on the last suffix as "1,000Y".
    const std::vector<AmountCase> cases = {
        {999, 3, "999"},
        {1000, 3, "1K"},
        {1500000, 3, "1.5M"},
        {1234567, 4, "1.235M"},
        {999999, 3, "1,000K"},
        {5000, AmountFormat::kNoLimit, "5,000"},
        {0, 3, "0"},
        {-20, 3, "0"},
        {kNaN, 3, "0"},
        {12345, 5, "12,345"},
        {123456, 5, "123.46K"},
        {1000000, 3, "1M"},
        {999.9, AmountFormat::kNoLimit, "999"},
        {15000, 4, "15K"},
        {2.5e18, 3, "2.5E"},
        {1e27, 3, "1,000Y"},
    };
    NumberFormatterUtil util("en");
    NumberFormatter formatter("en");
    for (const AmountCase& c : cases) {
        EXPECT_EQ(util.formatNumberString(c.value, c.maxDigits), c.expected)
            << c.value << " / " << c.maxDigits;
        EXPECT_EQ(formatter.format(c.value, c.maxDigits), c.expected) << c.value << " / " << c.maxDigits;
    }
}

TEST(FormatAmounts, MaxDigitsBelowThreeIsRefused) {
    NumberFormatterUtil util("en");
    try {
        util.formatNumberString(5, 2);
        // Reached only if nothing was thrown; without it the test would pass silently.
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Invalid maxDigits count");
    }
    // Three is the smallest limit accepted here, and the util still works after the refusal.
    EXPECT_EQ(util.formatNumberString(5, 3), "5");
}

TEST(FormatAmounts, NoBreakSpacesOnlyInTheUtil) {
    NumberFormatterUtil util("ru");
    NumberFormatter formatter("ru");
    // The util keeps the locale's no-break space between groups, while the formatter returns
    // ordinary spaces for the same number.
    EXPECT_EQ(util.formatNumberString(1234567), "1\u00A0234\u00A0567");
    EXPECT_EQ(formatter.format(1234567), "1 234 567");
    EXPECT_EQ(formatter.format(1234567, 4), "1,235M");
    EXPECT_EQ(NumberFormatter("fr").format(1234567), "1 234 567");
    EXPECT_EQ(NumberFormatter("de").format(1234567), "1.234.567");
    // Spanish leaves four digits ungrouped; the suffix still follows the size.
    EXPECT_EQ(NumberFormatter("es").format(5000, 3), "5K");
}

TEST(FormatAmounts, DigitsInNumber) {
    // Counts digits of the whole part only, so 0.5 has none and 999.99 has three.
    EXPECT_EQ(NumberFormatterUtil::digitsInNumber(0.5), 0);
    EXPECT_EQ(NumberFormatterUtil::digitsInNumber(1), 1);
    EXPECT_EQ(NumberFormatterUtil::digitsInNumber(999.99), 3);
    EXPECT_EQ(NumberFormatterUtil::digitsInNumber(1000), 4);
    EXPECT_EQ(NumberFormatterUtil::digitsInNumber(kNaN), 0);
}

TEST(FormatShortAndRoman, Tables) {
    // Unlike the table with digit limits, this form rounds to a whole number of units and never
    // groups: 1499 gives "1K", 1500 gives "2K" and 999999 gives "1000K".
    const std::vector<std::pair<double, std::string>> compact = {
        {999, "999"},   {1000, "1K"},      {1499, "1K"},       {1500, "2K"},
        {12345, "12K"}, {999999, "1000K"}, {123456789, "123M"}};
    for (const auto& [value, text] : compact) {
        EXPECT_EQ(NumberFormatter::formatWithoutSeparators(value), text) << value;
    }
    const std::vector<std::pair<std::uint32_t, std::string>> roman = {
        {0, ""}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& [value, text] : roman) {
        EXPECT_EQ(NumberFormatter::arabicToRoman(value), text) << value;
    }
}

TEST(FormatSpecify, NudgesWholeAndHalfValues) {
    // Whole and half values move down by 0.01, also below zero (-2.5 becomes -2.51); zero and
    // other fractions stay. A second argument replaces the step, so 7 with -1 gives 6.
    EXPECT_DOUBLE_EQ(NumberFormatter::specify(3), 2.99);
    EXPECT_DOUBLE_EQ(NumberFormatter::specify(2.5), 2.49);
    EXPECT_DOUBLE_EQ(NumberFormatter::specify(-2.5), -2.51);
    EXPECT_DOUBLE_EQ(NumberFormatter::specify(2.4), 2.4);
    EXPECT_DOUBLE_EQ(NumberFormatter::specify(0), 0);
    EXPECT_TRUE(std::isnan(NumberFormatter::specify(kNaN)));
    EXPECT_DOUBLE_EQ(NumberFormatter::specify(7, -1), 6);
}

TEST(FormatCurrency, LocaleLayoutAndStoreCode) {
    CurrencyFormatter en("en");
    EXPECT_EQ(en.currencyISOCode(), "USD");
    EXPECT_EQ(en.format(1234.5), "USD\u00A01,234.50");
    // With false, padding zeros are dropped: "1,234.5" instead of "1,234.50".
    EXPECT_EQ(en.format(1234.5, false), "USD\u00A01,234.5");
    EXPECT_EQ(en.formatCurrencyISOCode(4.99, "EUR"), "EUR\u00A04.99");

    CurrencyFormatter ru("ru");
    EXPECT_EQ(ru.currencyISOCode(), "RUB");
    EXPECT_EQ(ru.formatCurrencyISOCode(99, "USD"), "99,00\u00A0USD");
    // The new locale applies to the next call on the same object, and the code passed in wins over
    // the locale's own currency.
    ru.setLocaleID("de");
    EXPECT_EQ(ru.formatCurrencyISOCode(1, "USD", false), "1\u00A0USD");
}

class FormatDates : public ::testing::Test {
protected:
    // A fixed zone keeps the local-time results independent of the machine running the test.
    void SetUp() override { dates.setLocalTimeZone("Europe/Berlin"); }
    DateTimeFormatter dates{"en"};
    // 2021-04-03 07:05:07.000 UTC, 09:05:07 in Berlin (summer time).
    static constexpr std::int64_t kInstant = 1617433507000;
};

TEST_F(FormatDates, PatternsInLocalTimeAndUtc) {
    EXPECT_EQ(dates.patternFormat(kInstant, "yyyy_dd_MM__HH_mm_ss"), "2021_03_04__09_05_07");
    EXPECT_EQ(dates.patternFormatUTC(kInstant, "HH:mm:ss"), "07:05:07");
    EXPECT_EQ(dates.patternFormatUTC(kInstant, "HHmmss"), "070507");
    // 125000 ms is 2 minutes 5 seconds; the pattern decides the text although styles are passed
    // too.
    EXPECT_EQ(dates.formatMillisecondsUTC(125000, "short", "none", "mm:ss"), "02:05");
}

TEST_F(FormatDates, StylesFollowTheLocaleAndReplaceAPattern) {
    EXPECT_EQ(dates.patternFormat(kInstant, "HH"), "09");
    // The "HH" pattern of the previous call must not linger: without a pattern the short date
    // style applies again.
    EXPECT_EQ(dates.format(kInstant), "4/3/21");
    EXPECT_EQ(dates.formatUTC(kInstant, "short", "short"), "4/3/21, 7:05\u202FAM");
    dates.setLocaleID("de");
    EXPECT_EQ(dates.format(kInstant), "03.04.21");
    dates.setLocaleID("ru");
    EXPECT_EQ(dates.formatUTC(kInstant, "none", "short"), "07:05");
}

}  // namespace
}  // namespace qx::format
