/*
 * Pins down the client's command line: which arguments are taken, the exact message for each
 * refused one, and whether a window can be opened in a given environment. Parsing yields either a
 * set of arguments or an error text, and the display check then takes the parsed arguments with
 * the environment and returns a problem text, empty when the client can start. Each table row is
 * one case, and a failing row prints enough to identify it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main/ClientArguments.h"

namespace qx::app {
namespace {

struct Refused {
    std::vector<std::string> args;
    std::string error;
};

TEST(ClientArgumentsTest, RefusesEachBadArgumentByName) {
    // Both sides of a size must be plain digits from 1 to 8192, so 8193 is one too many and
    // "0x720" is a width of zero. Signs and spaces are refused even where a number could be read,
    // and 99999999999 does not fit into 32 bits. The delay ends at 3600000 ms, one hour; "-0"
    // fails for its sign, as a plain 0 is taken. The last rows tie the options together: headless
    // and snapshot need each other, and a delay needs headless.
    const std::vector<Refused> cases = {
        {{"--size", "abc"}, "qxpoker: bad --size 'abc'"},
        {{"--size", "1280"}, "qxpoker: bad --size '1280'"},
        {{"--size", "1280x"}, "qxpoker: bad --size '1280x'"},
        {{"--size", "x720"}, "qxpoker: bad --size 'x720'"},
        {{"--size", "0x720"}, "qxpoker: bad --size '0x720'"},
        {{"--size", "8193x720"}, "qxpoker: bad --size '8193x720'"},
        {{"--size", "-5x720"}, "qxpoker: bad --size '-5x720'"},
        {{"--size", "+5x720"}, "qxpoker: bad --size '+5x720'"},
        {{"--size", " 5x720"}, "qxpoker: bad --size ' 5x720'"},
        {{"--size", "5x 720"}, "qxpoker: bad --size '5x 720'"},
        {{"--size", "1280x720x3"}, "qxpoker: bad --size '1280x720x3'"},
        {{"--size", "99999999999x720"}, "qxpoker: bad --size '99999999999x720'"},
        {{"--headless", "--snapshot", "x.png", "--after", "abc"}, "qxpoker: bad --after 'abc'"},
        {{"--headless", "--snapshot", "x.png", "--after", "-1"}, "qxpoker: bad --after '-1'"},
        {{"--headless", "--snapshot", "x.png", "--after", "-0"}, "qxpoker: bad --after '-0'"},
        {{"--headless", "--snapshot", "x.png", "--after", "1e3"}, "qxpoker: bad --after '1e3'"},
        {{"--headless", "--snapshot", "x.png", "--after", "9000ms"}, "qxpoker: bad --after '9000ms'"},
        {{"--headless", "--snapshot", "x.png", "--after", "3600001"}, "qxpoker: bad --after '3600001'"},
        {{"--properties", ""}, "qxpoker: bad --properties ''"},
        {{"--headless", "--snapshot", ""}, "qxpoker: bad --snapshot ''"},
        {{"--size"}, "qxpoker: --size needs a value"},
        {{"--properties"}, "qxpoker: --properties needs a value"},
        {{"--headless", "--snapshot"}, "qxpoker: --snapshot needs a value"},
        {{"--headless", "--snapshot", "x.png", "--after"}, "qxpoker: --after needs a value"},
        {{"--sise", "960x640"}, "qxpoker: unknown option '--sise'"},
        {{"--size", "960x640", "extra"}, "qxpoker: unknown option 'extra'"},
        {{"-h"}, "qxpoker: unknown option '-h'"},
        // The first refused argument is the one named.
        {{"--bogus", "--size", "abc"}, "qxpoker: unknown option '--bogus'"},
        {{"--size", "abc", "--bogus"}, "qxpoker: bad --size 'abc'"},
        {{"--headless"}, "qxpoker: --headless needs --snapshot FILE"},
        {{"--headless", "--after", "9000"}, "qxpoker: --headless needs --snapshot FILE"},
        {{"--snapshot", "x.png"}, "qxpoker: --snapshot needs --headless"},
        {{"--after", "9000"}, "qxpoker: --after needs --headless"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseClientArguments(c.args);
        // A refusal must leave no arguments behind, so a caller cannot go on with half-read
        // values.
        EXPECT_FALSE(parsed.arguments.has_value()) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(ClientArgumentsTest, TakesGoodArguments) {
    const auto none = parseClientArguments({});
    // The check has to stop the test, because reading an empty optional on the next lines is
    // undefined.
    ASSERT_TRUE(none.arguments) << none.error;
    EXPECT_EQ(none.arguments->width, 1280);
    EXPECT_EQ(none.arguments->height, 720);
    EXPECT_FALSE(none.arguments->headless);
    EXPECT_FALSE(none.arguments->checkOnly);
    // No delay and a delay of 0 are different: the first leaves the optional empty, the last case
    // below fills it with 0.
    EXPECT_FALSE(none.arguments->afterMs);
    EXPECT_TRUE(none.arguments->propertiesFile.empty());

    const auto window = parseClientArguments({"--properties", "o.properties", "--size", "960x640"});
    ASSERT_TRUE(window.arguments) << window.error;
    EXPECT_EQ(window.arguments->propertiesFile, "o.properties");
    EXPECT_EQ(window.arguments->width, 960);
    EXPECT_EQ(window.arguments->height, 640);

    // The smallest and the largest side in one size; the refused 0 and 8193 lie just outside.
    const auto edges = parseClientArguments({"--size", "1x8192"});
    ASSERT_TRUE(edges.arguments) << edges.error;
    EXPECT_EQ(edges.arguments->width, 1);
    EXPECT_EQ(edges.arguments->height, 8192);

    // Any order; the snapshot's name may look like an option.
    const auto headless = parseClientArguments(
        {"--after", "3600000", "--snapshot", "--x.png", "--headless", "--check-arguments"});
    ASSERT_TRUE(headless.arguments) << headless.error;
    EXPECT_TRUE(headless.arguments->headless);
    EXPECT_TRUE(headless.arguments->checkOnly);
    // An option that needs a value takes the next argument as it stands, even with leading dashes.
    EXPECT_EQ(headless.arguments->snapshot, "--x.png");
    EXPECT_EQ(headless.arguments->afterMs, 3'600'000);

    const auto zero = parseClientArguments({"--headless", "--snapshot", "x.png", "--after", "0"});
    ASSERT_TRUE(zero.arguments) << zero.error;
    EXPECT_EQ(zero.arguments->afterMs, 0);
}

struct Display {
    bool headless;
    DisplayEnvironment environment;
    bool starts;
};

TEST(ClientArgumentsTest, AWindowNeedsADisplayThatQtCanReach) {
    // With no platform named, either display is enough. "xcb" needs DISPLAY and the wayland names
    // need WAYLAND_DISPLAY, so a display of the other kind does not help, while "offscreen" needs
    // none. A list such as "wayland;xcb" passes when one of its entries can be reached: with
    // DISPLAY ":0" the second one can. A headless run starts with nothing set.
    const std::vector<Display> cases = {
        {false, {"", "", ""}, false},
        {false, {":0", "", ""}, true},
        {false, {"", "wayland-0", ""}, true},
        {false, {"", "", "offscreen"}, true},
        {false, {"", "", "xcb"}, false},
        {false, {"", "wayland-0", "xcb"}, false},
        {false, {":0", "", "xcb"}, true},
        {false, {":0", "", "wayland"}, false},
        {false, {"", "wayland-0", "wayland-egl"}, true},
        {false, {":0", "", "wayland;xcb"}, true},
        {false, {"", "", "wayland;xcb"}, false},
        {false, {"", "", ";"}, false},
        {true, {"", "", ""}, true},
    };
    for (const auto& c : cases) {
        ClientArguments arguments;
        // Only this field is filled in, since the other arguments keep their defaults in every
        // row.
        arguments.headless = c.headless;
        const std::string problem = displayProblem(arguments, c.environment);
        // The rows have no names, so the failure message spells out the whole environment of the
        // row.
        const std::string where = "DISPLAY='" + c.environment.display + "' WAYLAND_DISPLAY='" +
                                  c.environment.waylandDisplay + "' QT_QPA_PLATFORM='" +
                                  c.environment.qpaPlatform + "' headless=" + std::to_string(c.headless);
        if (c.starts) {
            EXPECT_EQ(problem, "") << where;
        } else {
            // Whatever the cause, the same text is expected, and it names both ways out.
            EXPECT_EQ(problem, "qxpoker: no display: set DISPLAY, or use --headless --snapshot FILE")
                << where;
        }
    }
}

}  // namespace
}  // namespace qx::app
