// Every text a number reaches reads it the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/events/EventData.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/LogMessageParser.h"
#include "core/utils/StringUtil.h"

namespace qx {
namespace {

// Pairs a value with the one text that all the paths below must give.
struct NumberCase {
    double value;
    std::string text;
};

// Covers the places where common formatters differ: exponents (1e21, 1e-7), the sign of negative
// zero, NaN, the infinities and a value that needs 17 significant digits.
const std::vector<NumberCase> kNumbers = {
    {100000.0, "100000"},
    {200000.0, "200000"},
    {1e6, "1000000"},
    {5e6, "5000000"},
    {0.1, "0.1"},
    {1.5, "1.5"},
    {-0.0, "0"},
    {-1.0, "-1"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {1234567.891, "1234567.891"},
    {1e21, "1000000000000000000000"},
    {1e-7, "0.0000001"},
    {0.30000000000000004, "0.30000000000000004"},
    {std::numeric_limits<double>::infinity(), "Infinity"},
    {-std::numeric_limits<double>::infinity(), "-Infinity"},
};

// Sends each value through five routes: the plain conversion, a phrase, a format string, a log
// message and event data.
TEST(NumberTextTest, SameTextOnEveryPath) {
    locale::LocaleUtil store;
    store.setStringByTag("chips", "{0} chips");
    const logging::LogMessageParser parser;
    for (const auto& [value, text] : kNumbers) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StringUtil::numberText(value), text);
        EXPECT_EQ(store.getPhrase("chips", value), text + " chips");
        EXPECT_EQ(StringUtil::format("{0}", value), text);
        const logging::LogParam params[] = {value};
        EXPECT_EQ(parser.parseMessage("raise {0}", params), "raise " + text);
        EXPECT_EQ(EventData(value).toString(), text);
    }
}

TEST(NumberTextTest, ExtremesStayExactAndUnabridged) {
    const double largest = std::numeric_limits<double>::max();
    const std::string big = StringUtil::numberText(largest);
    // The largest double is about 1.8e308, which takes 309 digits when written without an
    // exponent.
    EXPECT_EQ(big.size(), 309u);
    EXPECT_EQ(big.find_first_not_of("0123456789"), std::string::npos);
    // Parsing the text back must give the identical double, so the digits may not be rounded away.
    EXPECT_EQ(std::strtod(big.c_str(), nullptr), largest);
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::string small = StringUtil::numberText(-tiny);
    // The smallest denormal is near 4.9e-324, so its text is a long run of zeros after the point,
    // and the minus sign must survive.
    EXPECT_EQ(small.rfind("-0.000", 0), 0u);
    EXPECT_EQ(std::strtod(small.c_str(), nullptr), -tiny);
}

// A float reads as its own shortest form, not as the double it widens to.
TEST(NumberTextTest, FloatsReadAsWritten) {
    locale::LocaleUtil store;
    const logging::LogMessageParser parser;
    // Widened to double, 0.1f would read 0.10000000149011612; each path has to format it while it
    // is still a float.
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {0.1f, "0.1"}, {2.5f, "2.5"}, {-0.0f, "0"}, {16777216.0f, "16777216"}, {1e-7f, "0.0000001"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(store.replacementTags("{0}", {value}), text);
        EXPECT_EQ(StringUtil::format("{0}", value), text);
        const logging::LogParam params[] = {value};
        EXPECT_EQ(parser.parseMessage("{0}", params), text);
        EXPECT_EQ(EventData(value).toString(), text);
    }
}

}  // namespace
}  // namespace qx
