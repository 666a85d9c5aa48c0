/*
 * Covers the logging parts from the smallest up: levels, class names, placeholder filling, secret
 * masking, the wired LoggingSetup and the line buffer. In the wired case a message passes the
 * level check, has its parameters filled in and its secrets masked, and is then written as one
 * line to the buffer, the console or the crash reports, depending on manager and level. Clocks are
 * supplied by the tests, so times in lines and the save window are exact. The null and capturing
 * loggers used as substitutes are checked at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/CapturingLogger.h"
#include "core/logging/ClassName.h"
#include "core/logging/LocaleLogManager.h"
#include "core/logging/LogMessageParser.h"
#include "core/logging/LoggingSetup.h"
#include "core/logging/NullLogger.h"
#include "core/logging/SecretMasker.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx {
struct LoadLocaleLanguageCommand {};
namespace deep::inner {
// A template in a nested namespace shows that the outer qualifiers are cut off while the template
// argument keeps its own.
template <class T>
struct Holder {};
}  // namespace deep::inner
}  // namespace qx

namespace qx::logging {
namespace {

struct Player {
    std::string nick;
    std::string authKey;
};
// The JSON library finds this by argument-dependent lookup, which lets a log call take a Player
// directly. Its default object type sorts keys, so authKey is written before nick.
void to_json(nlohmann::json& j, const Player& p) {
    j = {{"nick", p.nick}, {"authKey", p.authKey}};
}

// A record whose conversion to JSON throws. A log call must turn that into text and not pass the
// exception on to its caller.
struct Unwritable {};
void to_json(nlohmann::json&, const Unwritable&) {
    throw std::runtime_error("no JSON form");
}

TEST(LoggingLevels, ValuesNamesAndThresholds) {
    // A smaller value means a more serious level, so a level passes when its value is not above
    // that of the threshold: Error passes Info, Debug does not.
    EXPECT_EQ(levelValue(LogLevel::Fatal), 2u);
    EXPECT_EQ(levelValue(LogLevel::Debug), 32u);
    EXPECT_EQ(levelName(LogLevel::Warn), "WARN");
    EXPECT_EQ(levelFromName("info"), LogLevel::Info);
    EXPECT_FALSE(levelFromName("verbose").has_value());
    EXPECT_TRUE(passes(LogLevel::Error, LogLevel::Info));
    EXPECT_FALSE(passes(LogLevel::Debug, LogLevel::Info));
}

TEST(LoggingClassName, CompileTimeNameWithoutNamespace) {
    // Being a static_assert, this also proves that the name is available at compile time.
    static_assert(className<LoadLocaleLanguageCommand>() == "LoadLocaleLanguageCommand");
    // Only the qualifiers of the outer type are removed. The spelling {anonymous} is the one GCC
    // uses, so this expectation depends on the compiler.
    EXPECT_EQ(className<deep::inner::Holder<Player>>(), "Holder<qx::logging::{anonymous}::Player>");
    EXPECT_EQ(className<int>(), "int");
}

struct ParseCase {
    const char* name;
    std::string message;
    std::vector<std::string> params;
    std::string expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class LoggingParser : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LoggingParser, FillsPlaceholders) {
    const ParseCase& c = GetParam();
    // The plain strings of the case are converted here, one LogParam for each.
    std::vector<LogParam> params(c.params.begin(), c.params.end());
    EXPECT_EQ(LogMessageParser().parseMessage(c.message, params), c.expected);
}

// Indexes are filled one after another over the whole text. With "see {1}" as value 0, the step
// for index 1 finds that new placeholder and gives "see b". A value holding its own placeholder is
// not filled again, so {0}{0} stays. {10} is read as index ten and not as {1} with a zero behind
// it. Placeholders with blanks inside, unlike those of locale texts, are left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoggingParser,
    ::testing::Values(ParseCase{"every_occurrence", "{0} and {0} and {1}", {"a", "b"}, "a and a and b"},
                      ParseCase{"no_list_keeps_placeholder",
                                "Already connected, logs: {0}",
                                {},
                                "Already connected, logs: {0}"},
                      ParseCase{"blanks_not_filled", "{ 0} {0 } {0}", {"x"}, "{ 0} {0 } x"},
                      ParseCase{"missing_index_stays", "{0} {2}", {"a", "b"}, "a {2}"},
                      ParseCase{"later_step_fills_earlier_text", "{0}", {"see {1}", "b"}, "see b"},
                      ParseCase{"own_placeholder_not_recursive", "{0}", {"{0}{0}"}, "{0}{0}"},
                      ParseCase{"two_digit_index",
                                "{10}:{1}",
                                {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"},
                                "ten:1"}),
    [](const auto& test) { return test.param.name; });

TEST(LoggingParser, ParameterTexts) {
    const nlohmann::json json = {{"a", 1}, {"list", {1, 2}}};
    const std::runtime_error error("boom");
    const auto pointer = std::make_exception_ptr(std::invalid_argument("bad"));
    // One list holds every kind of parameter, and the checks below pick entries by index, so a new
    // entry belongs at the end.
    const std::vector<LogParam> params = {
        LogParam(42),           LogParam(-7L),
        LogParam(2.5),          LogParam(3.0),
        LogParam(true),         LogParam(nullptr),
        LogParam(json),         LogParam(error),
        LogParam(pointer),      LogParam(Player{"bob", "k"}),
        LogParam(Unwritable{}), LogParam(std::numeric_limits<double>::quiet_NaN())};
    // A whole number held as a double loses its fraction, so 3.0 is written as 3, while 2.5 keeps
    // it.
    EXPECT_EQ(LogMessageParser().parseMessage("{0}|{1}|{2}|{3}|{4}|{5}", params), "42|-7|2.5|3|true|null");
    EXPECT_EQ(LogMessageParser().parseMessage("{6}", params), R"({"a":1,"list":[1,2]})");
    EXPECT_EQ(LogMessageParser().parseMessage("{7}", params), "std::runtime_error: boom");
    // The exception pointer is opened to reach the type and message of what it holds.
    EXPECT_EQ(LogMessageParser().parseMessage("{8}", params), "std::invalid_argument: bad");
    // Records pass the masker as well: authKey is hidden and nick stays readable.
    EXPECT_EQ(LogMessageParser().parseMessage("{9}", params), R"({"authKey":"***","nick":"bob"})");
    // Only the start is compared, so the text after the failure note is free to vary.
    EXPECT_EQ(LogMessageParser()
                  .parseMessage("{10}", params)
                  .rfind("[record: std::runtime_error: no JSON form]", 0),
              0u);
    EXPECT_EQ(LogMessageParser().parseMessage("{11}", params), "NaN");
}

// The text is one log line as it would be written, and expected is the same line after masking.
struct MaskCase {
    const char* name;
    std::string text;
    std::string expected;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

class LoggingMasking : public ::testing::TestWithParam<MaskCase> {};

TEST_P(LoggingMasking, MasksSecretValues) {
    EXPECT_EQ(maskSecrets(GetParam().text), GetParam().expected);
}

// A masked value of any kind becomes the string ***, so a number or a whole object is replaced
// along with its contents. Quotes keep the escaping depth of the place they stand in. In key=value
// pairs the value runs to a blank, & or #, so "S2)" loses its bracket too, while an empty value
// stays. The key must match as a whole: xtoken and tokens are not masked. A single-quoted value
// after a double-quoted key gets double quotes.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoggingMasking,
    ::testing::Values(
        MaskCase{"plain_text_unchanged", "nothing secret: token here", "nothing secret: token here"},
        MaskCase{"string_value", R"({"authKey":"abc123","x":1})", R"({"authKey":"***","x":1})"},
        MaskCase{"case_ignored", R"({"sessionID" : "s-1"})", R"({"sessionID" : "***"})"},
        MaskCase{"number_and_object_values", R"({"token":12345,"accessToken":{"v":"z"},"a":2})",
                 R"({"token":"***","accessToken":"***","a":2})"},
        MaskCase{"deep", R"({"a":{"b":[{"session_id":"q"}]}})", R"({"a":{"b":[{"session_id":"***"}]}})"},
        MaskCase{"json_inside_string", R"({"body":"{\"sessionKey\":\"sk\",\"n\":1}"})",
                 R"({"body":"{\"sessionKey\":\"***\",\"n\":1}"})"},
        MaskCase{"json_inside_json_inside_string", R"({"a":"{\"b\":\"{\\\"password\\\":\\\"pw\\\"}\"}"})",
                 R"({"a":"{\"b\":\"{\\\"password\\\":\\\"***\\\"}\"}"})"},
        MaskCase{"escaped_quote_in_secret", R"({"receipt":"a\"b","n":1})", R"({"receipt":"***","n":1})"},
        MaskCase{"value_named_like_a_key", R"({"type":"token","authKey":"k"})",
                 R"({"type":"token","authKey":"***"})"},
        MaskCase{"truncated_line", R"(... {"purchaseToken":"abcdef)", R"(... {"purchaseToken":"***")"},
        MaskCase{"query_fields", "https://h/q?realm=r&authKey=AK1&sessionKey=SK2#x",
                 "https://h/q?realm=r&authKey=***&sessionKey=***#x"},
        MaskCase{"pair_anywhere_in_a_line", "sent authKey=AK1 then (session_id=S2)\tpurchaseID=P3;",
                 "sent authKey=*** then (session_id=***\tpurchaseID=***"},
        MaskCase{"pair_at_the_start_and_in_a_form_body", "token=T1&x=1\nsignedRequest=a.b-c",
                 "token=***&x=1\nsignedRequest=***"},
        MaskCase{"pair_needs_the_whole_key", "xtoken=1 tokens=2 token= =3", "xtoken=1 tokens=2 token= =3"},
        MaskCase{"pair_inside_a_json_string", R"({"url":"https://h/p?receiptId=R1&n=2"})",
                 R"({"url":"https://h/p?receiptId=***&n=2"})"},
        MaskCase{"single_quoted_json", "{'receiptId': 'R-1', 'n': 'x', 'signedRequest':'s\\'q', 'token': 7}",
                 "{'receiptId': '***', 'n': 'x', 'signedRequest':'***', 'token': '***'}"},
        MaskCase{"single_quoted_value_of_a_json_key", R"({"purchaseID": 'P 1', "a": 1})",
                 R"({"purchaseID": "***", "a": 1})"},
        MaskCase{"single_quoted_json_inside_a_string", R"({"body":"{'password': 'p w'}"})",
                 R"({"body":"{'password': '***'}"})"},
        MaskCase{"single_quoted_value_inside_a_string", R"({"body":"{\"token\": 'a b', \"n\": 1}"})",
                 R"({"body":"{\"token\": \"***\", \"n\": 1}"})"},
        MaskCase{"apostrophes_in_text", "don't log 'token' or it's 'x'", "don't log 'token' or it's 'x'"},
        MaskCase{
            "all_names",
            R"({"magic_prop":1,"sessionSecretKey":2,"session_secret_key":3,"access_token":4,"passCode":5,)"
            R"("receiptId":6,"signedRequest":7,"purchaseID":8})",
            R"({"magic_prop":"***","sessionSecretKey":"***","session_secret_key":"***","access_token":"***","passCode":"***",)"
            R"("receiptId":"***","signedRequest":"***","purchaseID":"***"})"}),
    [](const auto& test) { return test.param.name; });

// The setup writes into the buffer, console and reports declared above it, so it comes last. The
// manual runtime starts at 0, which is why most expected lines begin with that number.
class LoggingSetupTest : public ::testing::Test {
protected:
    runtime::ManualRuntime runtime;
    LocaleLogManager buffer{[this] { return runtime.millisecondsSinceStart(); }};
    std::ostringstream console;
    std::vector<std::string> reports;
    LoggingSetup setup{runtime, buffer, console,
                       [this](std::string_view line) { reports.emplace_back(line); }};
};

TEST_F(LoggingSetupTest, LineFormat) {
    // The number at the start of a line is the time since start in milliseconds, here 15234,
    // followed by level, source in brackets and message.
    runtime.advance(15234);
    setup.loggerFor("LoadLocaleLanguageCommand")->debug("execute, localeCode: {0}", "en");
    EXPECT_EQ(buffer.localeCache(), "15234 DEBUG [LoadLocaleLanguageCommand] execute, localeCode: en\n");
}

TEST_F(LoggingSetupTest, WhereEachManagerWrites) {
    // Application debug lines go to the buffer and not to the console.
    setup.application().getLogger<LoadLocaleLanguageCommand>()->debug("injected debug");
    EXPECT_NE(buffer.localeCache().find("injected debug"), std::string::npos);
    EXPECT_EQ(console.str(), "");

    // Framework lines at info go to both the console and the buffer.
    setup.framework().getLogger("Context")->info("context info");
    EXPECT_NE(console.str().find("0 INFO [Context] context info"), std::string::npos);
    EXPECT_NE(buffer.localeCache().find("context info"), std::string::npos);

    // The framework's threshold is above debug, so this line reaches no output at all.
    setup.framework().getLogger("Context")->debug("dropped");
    EXPECT_EQ(buffer.localeCache().find("dropped"), std::string::npos);
    // Info is not serious enough for a report; only the error and the fatal line below arrive
    // there, whichever manager they come from.
    EXPECT_TRUE(reports.empty());

    setup.application().getLogger("A")->error("app error {0}", R"({"token":"t"})");
    setup.framework().getLogger("F")->fatal("framework fatal");
    ASSERT_EQ(reports.size(), 2u);
    // Reports get the line already masked and without a line end.
    EXPECT_EQ(reports[0], R"(0 ERROR [A] app error {"token":"***"})");
    EXPECT_EQ(reports[1], "0 FATAL [F] framework fatal");
}

TEST_F(LoggingSetupTest, ConnectionLinesNameTheWrapper) {
    // The flag is off, yet debug lines are still written below: it does not act as a level
    // threshold.
    EXPECT_FALSE(setup.connectionLogger().debugMessages());
    setup.connectionLogger().debug("frame {0}", 3);
    EXPECT_EQ(console.str(), "0 DEBUG [ConnectionLoggerWrapper] frame 3\n");
    // Connection debug lines reach console and buffer in the same form, line end included.
    EXPECT_EQ(buffer.localeCache(), console.str());
}

TEST_F(LoggingSetupTest, OneLoggerPerSourceAndLazyParameters) {
    // Loggers are kept by source name, so asking twice gives the same object and a different name
    // gives another.
    EXPECT_EQ(setup.loggerFor("X"), setup.loggerFor("X"));
    EXPECT_NE(setup.loggerFor("X"), setup.loggerFor("Y"));
    // Off levels never turn a record into JSON.
    setup.framework().getLogger("F")->debug("{0}", Unwritable{});
    EXPECT_EQ(buffer.localeCache(), "");
}

TEST(LoggingBuffer, LinesLastLogsAndSaveWindow) {
    std::int64_t now = 0;
    LocaleLogManager buffer([&now] { return now; });
    for (int i = 1; i <= 5; ++i) {
        buffer.addLogLine("line " + std::to_string(i));
    }
    EXPECT_EQ(buffer.localeCache(), "line 1\nline 2\nline 3\nline 4\nline 5\n");
    EXPECT_EQ(buffer.getLastLogs(7), "line 5\n");
    EXPECT_EQ(buffer.getLastLogs(1000), buffer.localeCache());

    // Nothing has been cleared yet, so saving is allowed although the clock stands at 0.
    EXPECT_TRUE(buffer.isSaveEnable());
    now = 50'000;
    // Clearing starts the pause of ten seconds at 50000. At 60000 exactly 10000 ms have passed,
    // which is still too early; at 60001 saving is allowed again.
    buffer.clearCache();
    EXPECT_EQ(buffer.localeCache(), "");
    now = 60'000;
    EXPECT_FALSE(buffer.isSaveEnable());
    now = 60'001;
    EXPECT_TRUE(buffer.isSaveEnable());
}

TEST(LoggingBuffer, CapDropsOldestWholeLinesAndKeepsCharactersWhole) {
    // The 200 lines below take about 20 bytes each, roughly four times the cap of 1024, so older
    // lines have to go while adding.
    LocaleLogManager buffer([] { return 0; }, 1024);
    for (int i = 0; i < 200; ++i) {
        buffer.addLogLine("entry " + std::to_string(i) + " ...........");
    }
    EXPECT_LE(buffer.localeCache().size(), 1024u);
    // The newest line must survive the trimming.
    EXPECT_NE(buffer.localeCache().rfind("entry 199 ...........\n"), std::string::npos);
    EXPECT_EQ(buffer.localeCache().rfind("entry ", 0), 0u);  // starts on a line
}

TEST(LoggingBuffer, LastLogsCountCharactersNotBytes) {
    LocaleLogManager buffer([] { return 0; });
    buffer.addLogLine("a😀 Привет");  // one four-byte character, then Cyrillic
    // The line has 10 characters: a, the emoji, a blank, six letters and the line end. Asking for
    // 9 drops only the a and keeps the emoji whole, while a cut by bytes could fall inside a
    // character.
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {0, ""},
        {1, "\n"},
        {6, "ривет\n"},
        {8, " Привет\n"},
        {9, "😀 Привет\n"},
        {10, buffer.localeCache()},
        {1000, buffer.localeCache()},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(buffer.getLastLogs(count), text) << count;
    }
}

TEST(LoggingNullAndCapturing, Behaviour) {
    // Fatal is the most serious level tested here and is off too, so callers can skip building a
    // message.
    EXPECT_FALSE(NullLogger::instance().isEnabled(LogLevel::Fatal));
    NullLogger::shared()->fatal("ignored {0}", 1);
    // The shared pointer and the reference lead to the same object, so either form can be handed
    // out.
    EXPECT_EQ(NullLogger::shared().get(), &NullLogger::instance());

    // The threshold applies to captured lines too: the debug call leaves no entry, so exactly one
    // is expected.
    CapturingLogger capture(LogLevel::Info);
    capture.debug("hidden");
    capture.warn("shown {0}", R"({"authKey":"k"})");
    ASSERT_EQ(capture.entries().size(), 1u);
    // An entry keeps the message as passed, with its placeholder, while contains() compares with
    // the filled and masked text.
    EXPECT_EQ(capture.entries()[0].message, "shown {0}");
    EXPECT_TRUE(capture.contains(LogLevel::Warn, R"(shown {"authKey":"***"})"));
}

}  // namespace
}  // namespace qx::logging
