/*
 * Checks the general helpers: text, random draws, rounding, type names, containers, JSON
 * properties, request texts and platform questions. Random values are tested in two ways, with
 * scripted draws that pin both ends of a range and with fixed seeds that make long runs
 * repeatable. The scripted source and its two extreme draws also serve the container tests.
 * Platform tests set the facts of a simulated runtime first and then question the helpers built on
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "core/errors/DataError.h"
#include "core/errors/Error.h"
#include "core/utils/Collections.h"
#include "core/utils/MathUtil.h"
#include "core/utils/Random.h"
#include "core/utils/StringUtil.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/TypeUtil.h"
#include "core/utils/URLRequestToString.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx {
namespace {

// A placeholder whose index has no value stays in the text, as {2} does with two values. A vector
// counts as the list of values, not as a single one.
TEST(StringUtilTest, Format) {
    EXPECT_EQ(StringUtil::format("texture/{0}x/main.xml", 2), "texture/2x/main.xml");
    EXPECT_EQ(StringUtil::format("{0}-{1}-{2}", std::string("a"), "b"), "a-b-{2}");
    EXPECT_EQ(StringUtil::format("{0}-{1}", std::vector<std::string>{"a", "b"}), "a-b");
    EXPECT_EQ(StringUtil::format("{1}{0}{1}", 1.5, true), "true1.5true");
    EXPECT_EQ(StringUtil::format("{ 0}{0 }", 1), "{ 0}{0 }");
    // Values go in as they are and are not scanned again.
    EXPECT_EQ(StringUtil::format("{0} {1}", "{1}", "x"), "{1} x");
    // Only the exact text of an index: a leading zero names no value.
    EXPECT_EQ(StringUtil::format("{01}|{00}|{1}|{0}", "a", "b"), "{01}|{00}|b|a");
    // Eleven values make index 10 valid, so {10} must be read as one two-digit index and not as
    // {1} followed by a zero.
    const std::vector<int> eleven = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(StringUtil::format("{10}|{010}", eleven), "10|{010}");
}

TEST(StringUtilTest, WhiteSpace) {
    // This one removes white space inside the text as well, unlike trim, which touches just the
    // ends.
    EXPECT_EQ(StringUtil::trimWhitespace(" a b\t\nc "), "abc");
    EXPECT_EQ(StringUtil::trim("  a b \r\n"), "a b");
    EXPECT_EQ(StringUtil::ltrim("  a "), "a ");
    EXPECT_EQ(StringUtil::rtrim("  a "), "  a");
    EXPECT_EQ(StringUtil::trim(""), "");
    EXPECT_TRUE(StringUtil::isTextValid(" x "));
    // Valid means that at least one character is not white space.
    EXPECT_FALSE(StringUtil::isTextValid(" \t\n"));
    EXPECT_TRUE(StringUtil::isTextNotValid(""));
    // Runs of spaces shrink to one and the pair \r\n is removed, joining b and c, while a lone \n
    // stays.
    EXPECT_EQ(StringUtil::cutLineBreaksAndExtraSpaces("a   b\r\nc\nd  e"), "a bc\nd e");
    // The literal is split because a hex escape takes every hex digit that follows: "\xA0000"
    // would be read as one escape. C2 A0 is the no-break space in UTF-8.
    EXPECT_EQ(StringUtil::nbspToSpaces("1\xC2\xA0"
                                       "000"),
              "1 000");
}

// A fixed set of spellings is true; everything else, "tRue" included, is false and raises no
// error.
TEST(StringUtilTest, ParseBoolean) {
    for (const char* yes : {"true", "TRUE", "True", "1"}) {
        EXPECT_TRUE(StringUtil::parseBoolean(yes)) << yes;
    }
    for (const char* no : {"yes", "False", "0", "", "tRue"}) {
        EXPECT_FALSE(StringUtil::parseBoolean(no)) << no;
    }
}

// The member function counts the three dots within the limit: 17 letters and the dots make 20. The
// free function keeps 20 letters and adds the dots, making 23.
TEST(StringUtilTest, TwoTruncations) {
    const std::string nick = "abcdefghijklmnopqrstuvwxy";  // 25 characters
    EXPECT_EQ(StringUtil::truncate(nick, 20), "abcdefghijklmnopq...");
    EXPECT_EQ(truncate(nick, 20), "abcdefghijklmnopqrst...");
    EXPECT_EQ(StringUtil::truncate("short", 20), "short");
    // A text exactly as long as the limit is left whole.
    EXPECT_EQ(truncate("short", 5), "short");
    // Characters, not bytes: Cyrillic letters are never cut in half.
    const std::string cyrillic = "Привет, мир";  // 11 characters
    EXPECT_EQ(truncate(cyrillic, 6), "Привет...");
    // Nine characters less three dots leave the six letters of the first word.
    EXPECT_EQ(StringUtil::truncate(cyrillic, 9), "Привет...");
    EXPECT_EQ(StringUtil::length(cyrillic), 11u);
}

TEST(StringUtilTest, UpperCaseFirstLetterAndReplace) {
    EXPECT_EQ(StringUtil::upperCaseFirstLetter("poker"), "Poker");
    // The letter takes two bytes in UTF-8, so changing the case of the first byte alone would not
    // do.
    EXPECT_EQ(StringUtil::upperCaseFirstLetter("ёлка"), "Ёлка");
    EXPECT_EQ(StringUtil::upperCaseFirstLetter(""), "");
    // The replacement is plain text: "$&", which stands for the match in some regex replacements,
    // has no such meaning here.
    EXPECT_EQ(StringUtil::replaceAll("a.b.c", ".", "$&"), "a$&b$&c");
    EXPECT_EQ(StringUtil::replaceAll("aaa", "", "x"), "aaa");
}

TEST(StringUtilTest, ImageUrlMatchesThePattern) {
    // Expected values are those of the pattern
    // ((https?|ftp)\:\/\/([\w-]+\.)?([\w-])+\.(\w)+\/?[\w\?\.\=\&\-\#\+\/]+) searched anywhere.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://example.com/a.png", true},
        {"https://cdn.example.com/x/y.jpg?size=2", true},
        {"ftp://a.b/c", true},
        {"see http://a.b/c inside", true},
        {"http://a-b.c-d.com/p", true},
        {"http://localhost/a.png", false},
        {"images/avatar.png", false},
        {"http://a.b", false},
        {"http://a.bc", true},
        {"https://.com/x", false},
        {"http://ab.c/", true},
        {"HTTP://a.b/c", false},
        {"https://a_b.c#d", true},
        {"xhttps://host.org/1", true},
        {"http://a..b/c", false},
        {"http://-.x+", true},
        {"", false},
        // The optional first label: host labels may start or be made of hyphens.
        {"http://a.-b.c/x", true},
        {"http://a.b.c/x", true},
        {"http://a.-.b/", true},
        {"http://ab.-.c?", true},
        {"http://a.-b.c", false},  // nothing after the top-level word
        {"http://a.-", false},
        {"http://a.-.", false},
        {"http://a.b.-c", true},  // "a" "." "b" and "." as the path
        // Where each part ends: a word, then one path character (a dot is one).
        {"http://a.b.c", true},
        {"http://a.b/", true},
        {"http://a.b#", true},
        {"http://a._.", true},
        {"http://a.#x", false},
        {"http://a.b ", false},
        {"http://.a.b/", false},
        {"http://a.b.c.", true},
        {"http://a..b.c/", false},
        // The scheme: exactly http, https or ftp, then "://", anywhere in the text.
        {"httpss://a.b/c", false},
        {"ftps://a.b/c", false},
        {"sftp://a.b/c", true},
        {"http:/a.b/c", false},
        {"http://x http://a.b/c", true},
        {"http://http://a.b/c", true},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(StringUtil::isImageURLValid(text), valid) << text;
    }
    // Long outside input costs linear time, no deep backtracking.
    EXPECT_FALSE(StringUtil::isImageURLValid("http://" + std::string(200'000, 'a')));
    // Each hyphen may belong to a host label, so the match can fail only at the end of the whole
    // run, where no further dot follows.
    EXPECT_FALSE(StringUtil::isImageURLValid("http://a." + std::string(200'000, '-')));
}

// Hands out the given draws in turn.
class ScriptedSource final : public IRandomSource {
public:
    // Needs at least one draw, since next takes its position modulo the size of the list.
    explicit ScriptedSource(std::vector<double> draws) : draws_(std::move(draws)) {}
    // Starts over after the last draw, so a list of one acts as a constant source.
    double next() override { return draws_.at(at_++ % draws_.size()); }

private:
    std::vector<double> draws_;
    std::size_t at_ = 0;
};

const double kLowest = 0.0;
// The largest double below 1, the highest draw a source with the range [0, 1) can give.
const double kHighest = std::nextafter(1.0, 0.0);

TEST(RandomTest, RangesHoldAtBothEndsOfTheSource) {
    for (const double draw : {kLowest, kHighest}) {
        SCOPED_TRACE(draw);
        Random random(std::make_unique<ScriptedSource>(std::vector<double>{draw}));
        const auto n = random.getInt(1, 6);
        // Both bounds of getInt can be drawn: the lowest draw gives 1 and the highest 6.
        EXPECT_EQ(n, draw == kLowest ? 1 : 6);
        const double small = random.getNumber(0, 0.01);
        EXPECT_GE(small, 0.0);
        // getNumber leaves its upper bound out, and scaling the highest draw must not round up to
        // it.
        EXPECT_LT(small, 0.01);
        // The default range starts above zero and stays below the largest double.
        const double any = random.getNumber();
        EXPECT_GT(any, 0.0);
        EXPECT_LT(any, std::numeric_limits<double>::max());
        // The highest draw gives 0xFEFEFE, not 0xFFFFFF.
        EXPECT_EQ(random.getColor(), draw == kLowest ? 0u : 0xFEFEFEu);
        // A constant source repeats one letter, here the ones picked by the lowest and the highest
        // draw.
        EXPECT_EQ(random.getString(3), draw == kLowest ? "qqq" : "MMM");
        EXPECT_EQ(random.getBoolean(), draw == kHighest);
        EXPECT_EQ(random.getRand(1, 2, 3), draw == kLowest ? 1 : 3);
    }
}

// Equal seeds must give equal sequences, and a different seed a different one. With fixed seeds
// the outcome is the same on each run.
TEST(RandomTest, SeededSourcesRepeatTheirDraws) {
    Random first(7);
    Random second(7);
    Random other(8);
    std::set<std::int64_t> faces;
    bool differs = false;
    for (int i = 0; i < 2'000; ++i) {
        const auto n = first.getInt(1, 6);
        // Asserts stop the test at the first mismatch instead of reporting it up to 2,000 times.
        ASSERT_EQ(second.getInt(1, 6), n);
        // Once a difference is found, the short circuit stops drawing from the third generator;
        // the first two stay in step, as each draws once per turn.
        differs = differs || other.getInt(1, 6) != n;
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 6);
        faces.insert(n);
    }
    EXPECT_EQ(faces.size(), 6u);
    EXPECT_TRUE(differs);
    EXPECT_EQ(first.getString(30).find_first_not_of(Random::ALPHABET), std::string::npos);
    EXPECT_EQ(first.getObject(4).size(), 4u);
    // A missing source is refused at construction, before any draw could need it.
    EXPECT_THROW(Random(std::unique_ptr<IRandomSource>()), ArgumentError);
}

TEST(RandomTest, ArrayDraws) {
    Random random(11);
    const std::vector<int> five = {1, 2, 3, 4, 5};
    const auto four = random.getArrayFromArray(five, 4);
    // The input values are all different, so four distinct results show that no element was picked
    // twice.
    EXPECT_EQ(std::set<int>(four.begin(), four.end()).size(), 4u);
    try {
        // The count must stay below the array's size, so asking for all five elements is an error
        // too.
        random.getArrayFromArray(five, 5);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Count must be more 0, and less arr.length. Count: 5");
    }
    EXPECT_THROW(random.getArrayFromArray(five, -2), ArgumentError);
    try {
        random.getElementFromArray(std::vector<int>{});
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid arr value, or count");
    }
    EXPECT_THROW(random.getArrayFromArray(std::vector<int>{}), ArgumentError);
    // Without a count the size of the result is left to chance, so the bound is checked over many
    // calls.
    for (int i = 0; i < 50; ++i) {
        EXPECT_LE(random.getArrayFromArray(five).size(), 5u);
    }
}

TEST(MathUtilTest, RoundingAndDigits) {
    EXPECT_EQ(MathUtil::roundToDecimal(2.5, 0), 3);
    // Halves round towards positive infinity, so -2.5 becomes -2, not -3 as std::round would give.
    EXPECT_EQ(MathUtil::roundToDecimal(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(MathUtil::roundToDecimal(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(MathUtil::floorToDecimal(1.999, 2), 1.99);
    // Digits of the whole part are counted without the sign. Zero has one digit, but 0.5 has none.
    const std::vector<std::pair<double, int>> digits = {{0, 1},    {9, 1},   {10, 2},
                                                        {-123, 3}, {0.5, 0}, {1e6, 7}};
    for (const auto& [value, count] : digits) {
        EXPECT_EQ(MathUtil::digitsCount(value), count) << value;
    }
    // Positions count from the left, starting at 0: in 4,721 position 0 is 4 and position 3 is 1.
    // Positions past the last digit give 0.
    EXPECT_EQ(MathUtil::getDigit(4'721, 0), 4);
    EXPECT_EQ(MathUtil::getDigit(4'721, 3), 1);
    EXPECT_EQ(MathUtil::getDigit(4'721, 4), 0);
    EXPECT_EQ(MathUtil::getDigit(-5, 0), 0);
    EXPECT_NEAR(MathUtil::log10(1000), 3, 1e-12);
    // The second argument replaces a NaN; other values come back unchanged.
    EXPECT_EQ(NumberUtil::testIsNaN(std::nan(""), 4), 4);
    EXPECT_EQ(NumberUtil::testIsNaN(2, 4), 2);
}

TEST(TypeUtilTest, Names) {
    EXPECT_EQ(TypeUtil::getDescribeTypeName(nullptr), "null");
    EXPECT_EQ(TypeUtil::getDescribeTypeName(5), "int");
    // The value decides, not its C++ type: 5.0 is whole and reads as "int", while 2^40 does not
    // fit 32 bits and reads as "Number".
    EXPECT_EQ(TypeUtil::getDescribeTypeName(5.0), "int");
    EXPECT_EQ(TypeUtil::getDescribeTypeName(5.5), "Number");
    EXPECT_EQ(TypeUtil::getDescribeTypeName(std::int64_t{1} << 40), "Number");
    EXPECT_EQ(TypeUtil::getDescribeTypeName(true), "Boolean");
    EXPECT_EQ(TypeUtil::getDescribeTypeName(std::string("x")), "String");
    EXPECT_EQ(TypeUtil::getDescribeTypeName(Error("x")), "qx::Error");
    EXPECT_EQ(TypeUtil::getClassName(Error("x")), "Error");
    EXPECT_EQ(TypeUtil::getClassName("text"), "text");
    // Only the outer namespace is cut. The names inside the angle brackets keep theirs, so the cut
    // may not simply be made at the last "::".
    EXPECT_EQ(TypeUtil::getClassName(typeid(std::vector<qx::Error>)),
              "vector<qx::Error, std::allocator<qx::Error> >");
}

// The steps return a pointer, null when there is no neighbour. With true as the last argument the
// element at the edge is returned itself; the step does not wrap around, so the one before 10 is
// 10, not 30.
TEST(VectorUtilTest, Stepping) {
    const std::vector<int> list = {10, 20, 30};
    EXPECT_EQ(VectorUtil::getPrevByIndex(0, list), nullptr);
    EXPECT_EQ(*VectorUtil::getPrevByIndex(0, list, true), 10);
    EXPECT_EQ(*VectorUtil::getNextByIndex(1, list), 30);
    EXPECT_EQ(VectorUtil::getNextByIndex(2, list), nullptr);
    EXPECT_EQ(*VectorUtil::getNextByValue(30, list, true), 30);
    EXPECT_EQ(*VectorUtil::getPrevByValue(20, list), 10);
    try {
        // A value that is not in the list has index -1, and that index is what the error names.
        VectorUtil::getNextByValue(99, list);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Index is not valid: -1");
    }
    EXPECT_THROW(VectorUtil::getPrevByIndex(3, list), Error);
    EXPECT_TRUE(VectorUtil::compare(list, std::vector<int>{10, 20, 30}));
    EXPECT_FALSE(VectorUtil::compare(list, std::vector<int>{10, 20}));
    // The three draws are used in turn, and the same pair 1, 2 then compares as less, equal and
    // greater: the result follows the draw, not the arguments.
    Random random(std::make_unique<ScriptedSource>(std::vector<double>{kLowest, 0.5, kHighest}));
    EXPECT_EQ(VectorUtil::shuffle(random, 1, 2), -1);
    EXPECT_EQ(VectorUtil::shuffle(random, 1, 2), 0);
    EXPECT_EQ(VectorUtil::shuffle(random, 1, 2), 1);
    static_assert(isVector<std::vector<int>> && !isVector<int>);
    // Checked while compiling. A type counts as a subclass of itself, but a base does not count as
    // a subclass of its derived type.
    static_assert(isSubclassOf<DataError, Error> && isSubclassOf<Error, Error> &&
                  !isSubclassOf<Error, DataError>);
}

TEST(DictionaryUtilTest, KeysValuesLength) {
    const std::map<std::string, int> map = {{"a", 1}, {"toString", 2}};
    EXPECT_EQ(DictionaryUtil::getKeys(map), (std::vector<std::string>{"a", "toString"}));
    EXPECT_EQ(DictionaryUtil::getValues(map), (std::vector<int>{1, 2}));
    EXPECT_EQ(DictionaryUtil::getLength(map), 2u);
    // With true the entry named "toString" is left out of the count, which leaves one of two.
    EXPECT_EQ(DictionaryUtil::getLength(map, true), 1u);
}

TEST(ObjectUtilTest, PropertiesAndInstances) {
    const nlohmann::json object = {{"name", "x"}};
    // The result is a pointer so that a missing property can be told from any value. A null object
    // and an array, which has no named properties, give null as well.
    ASSERT_NE(ObjectUtil::getObjectProperty(&object, "name"), nullptr);
    EXPECT_EQ(ObjectUtil::getObjectProperty(&object, "other"), nullptr);
    EXPECT_EQ(ObjectUtil::getObjectProperty(nullptr, "name"), nullptr);
    const nlohmann::json array = nlohmann::json::array();
    EXPECT_EQ(ObjectUtil::getObjectProperty(&array, "name"), nullptr);
    // The arguments after the type are passed on to its constructor.
    EXPECT_STREQ(ObjectUtil::createInstance<Error>("made", 3)->what(), "made");
}

// Fields keep the order in which they were given, and the value of authKey is written as ***.
// Without fields no question mark is added, and an absent request gives an absent text.
TEST(URLRequestToStringTest, FieldsInOrderSecretsMasked) {
    EXPECT_EQ(URLRequestToString(URLRequestFields{"https://h/q", {{"realm", "vk"}, {"authKey", "s3cr3t"}}}),
              "https://h/q?realm=vk&authKey=***");
    EXPECT_EQ(URLRequestToString(URLRequestFields{"https://h/q", {}}), "https://h/q");
    EXPECT_FALSE(URLRequestToString(std::optional<URLRequestFields>()).has_value());
}

TEST(SystemUtilTest, PlatformQuestions) {
    struct Case {
        runtime::Platform platform;
        std::string os;
        bool desktop, emulator, android, ios;
    };
    // The two desktop rows differ in the system name alone: Windows counts as an emulator, Linux
    // does not.
    const std::vector<Case> cases = {
        {runtime::Platform::Desktop, "Linux 6.1", true, false, false, false},
        {runtime::Platform::Desktop, "Windows 10", true, true, false, false},
        {runtime::Platform::Android, "Android 13", false, false, true, false},
        {runtime::Platform::IOS, "iPhone OS 17", false, false, false, true},
    };
    for (const auto& c : cases) {
        runtime::ManualRuntime runtime;
        // The facts are set before the helpers are built, so it does not matter whether those read
        // them early or late.
        runtime.facts().platform = c.platform;
        runtime.facts().osName = c.os;
        const SystemUtil util(runtime);
        EXPECT_EQ(util.isDesktop(), c.desktop) << c.os;
        EXPECT_EQ(util.isDesktopEmulator(), c.emulator) << c.os;
        EXPECT_EQ(util.isAndroid(), c.android) << c.os;
        EXPECT_EQ(util.isIOS(), c.ios) << c.os;
        EXPECT_EQ(util.isMobile(), c.android || c.ios) << c.os;
        EXPECT_FALSE(util.isWebLaunch());

        // A second helper of the same name, in the application namespace, works on the platform
        // alone and treats a desktop as a development launch.
        const application::SystemUtil app(runtime.platform());
        EXPECT_EQ(app.isDevelopLaunch(), c.desktop) << c.os;
        EXPECT_EQ(app.isAndroid(), c.android) << c.os;
        EXPECT_EQ(app.isIOs(), c.ios) << c.os;
    }
}

TEST(SystemUtilTest, ActivationListenersSeeEachChangeOnce) {
    runtime::ManualRuntime runtime;
    SystemUtil util(runtime);
    std::vector<std::string> calls;
    // Adds "!" if the helper's own state disagrees with the value passed in, so the expected texts
    // also show that the state changes before the listeners are called.
    util.addChangeActiveListener([&](bool active) {
        calls.push_back(std::string(active ? "active" : "inactive") +
                        (util.isAppActive() == active ? "" : "!"));
    });
    auto plain = util.addChangeActiveListener([&] { calls.push_back("changed"); });
    EXPECT_TRUE(util.isAppActive());
    runtime.setActive(false);
    // The state is already inactive, so this signal must not reach the listeners again.
    runtime.deactivated().emit();  // a second report of the same state
    util.removeChangeActiveListener(plain);
    runtime.setActive(true);
    // "changed" appears once, because its listener was removed before the app became active again.
    EXPECT_EQ(calls, (std::vector<std::string>{"inactive", "changed", "active"}));
}

}  // namespace
}  // namespace qx
