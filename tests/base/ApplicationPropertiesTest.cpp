/*
 * Feeds ApplicationProperties texts of "key = value" lines and checks the resolved values, the
 * refused texts and the store left behind. A table covers line syntax and $[name] references; the
 * tests after it cover very large inputs, texts read one over another, a missing key and the texts
 * that Config supplies. Repeated prepareConfigs calls on one object add to or replace earlier
 * keys, and references are resolved anew from what was written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "base/ApplicationProperties.h"
#include "base/Config.h"

namespace qx {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// If error is set the text must be refused, and expected and absent are not looked at.
struct Case {
    const char* name;
    std::string text;
    std::map<std::string, std::string> expected;  // key -> value
    std::vector<std::string> absent;
    std::optional<std::string> error;  // part of the message
};

class ApplicationPropertiesCases : public ::testing::TestWithParam<Case> {};

TEST_P(ApplicationPropertiesCases, Parse) {
    const Case& c = GetParam();
    ApplicationProperties properties;
    if (c.error) {
        try {
            properties.prepareConfigs(c.text);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(*c.error));
        }
        // The store must be empty even when good lines stood before the bad one.
        EXPECT_EQ(properties.size(), 0u);  // nothing half-read stays behind
        return;
    }
    properties.prepareConfigs(c.text);
    for (const auto& [key, value] : c.expected) {
        ASSERT_TRUE(properties.hasProperty(key)) << key;
        EXPECT_EQ(properties.getProperty(key), value) << key;
    }
    for (const auto& key : c.absent) {
        EXPECT_FALSE(properties.hasProperty(key)) << key;
    }
    // The equal count catches a key that slipped in without being listed, so absent need only name
    // the telling ones.
    EXPECT_EQ(properties.size(), c.expected.size());
}

// A '#' starts a comment only in the first column; after a blank it is part of the key. In
// nested_references_in_any_order c stands before b and b before a, so references can only be
// followed once the whole text is read: a gives root, b root/b and c root/b/c. The names become
// gtest names, which allow letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Table, ApplicationPropertiesCases,
    ::testing::Values(
        Case{"blanks_around_key_and_value",
             "a=1\n  b \t=  two words \n",
             {{"a", "1"}, {"b", "two words"}},
             {},
             {}},
        Case{"crlf_lines", "a = 1\r\nb = 2\r\n", {{"a", "1"}, {"b", "2"}}, {}, {}},
        Case{"comments_and_blank_lines", "# a = 1\n\n   \n\t\nb = 2\n", {{"b", "2"}}, {"a", "# a"}, {}},
        Case{"hash_after_blank_begins_a_key", " # a = 1\n", {{"# a", "1"}}, {}, {}},
        Case{"line_without_equals_is_dropped", "just text\nb = 2", {{"b", "2"}}, {"just text"}, {}},
        Case{"value_keeps_further_equals",
             "url = https://h/p?a=1&b=2\n",
             {{"url", "https://h/p?a=1&b=2"}},
             {},
             {}},
        Case{"later_line_replaces_earlier", "a = 1\na = 2\n", {{"a", "2"}}, {}, {}},
        Case{"empty_value", "a =\n", {{"a", ""}}, {}, {}},
        Case{"reference",
             "host = h.example\nurl = https://$[host]/x\n",
             {{"host", "h.example"}, {"url", "https://h.example/x"}},
             {},
             {}},
        Case{"nested_references_in_any_order",
             "c = $[b]/c\nb = $[a]/b\na = root\n",
             {{"a", "root"}, {"b", "root/b"}, {"c", "root/b/c"}},
             {},
             {}},
        Case{"two_references_in_one_value",
             "h = x\np = 1\nu = $[h]:$[p]\n",
             {{"h", "x"}, {"p", "1"}, {"u", "x:1"}},
             {},
             {}},
        Case{"unclosed_reference_stays_text", "a = $[b\n", {{"a", "$[b"}}, {}, {}},
        Case{"unknown_reference",
             "url = https://$[serverPath]/x\n",
             {},
             {},
             "Properties 'serverPath' not found"},
        Case{"cyclic_reference", "a = $[b]\nb = $[c]\nc = $[a]\n", {}, {}, "cycle: a -> b -> c -> a"},
        Case{"self_reference", "a = x$[a]\n", {}, {}, "cycle: a -> a"}),
    [](const auto& test) { return std::string(test.param.name); });

// Inputs that once took the whole stack or all memory; a regression shows as a crash
// or a time-out of the run.
TEST(ApplicationProperties, LongChainsAndExpansionStayBounded) {
    constexpr int kHops = 100'000;
    // Each key refers to the one before it, so k99999 is reached through 99,999 references down to
    // k0. Passing "$[k99999]" as first closes the chain into a ring.
    const auto chain = [&](const std::string& first) {
        std::string text = "k0 = " + first + "\n";
        for (int i = 1; i < kHops; ++i) {
            text += "k" + std::to_string(i) + " = $[k" + std::to_string(i - 1) + "]\n";
        }
        return text;
    };
    // k0 has 2 characters and each line doubles the one before, so key number i has 2 to the power
    // i + 1. k15 thus has 65536, exactly the cap, and k16 would be the first beyond it. Forty
    // lines would ask for 2 to the power 40 characters.
    const auto doubling = [](int lines) {
        std::string text = "k0 = ab\n";
        for (int i = 1; i < lines; ++i) {
            const std::string before = "$[k" + std::to_string(i - 1) + "]";
            text += "k" + std::to_string(i) + " = " + before + before + "\n";
        }
        return text;
    };
    // An empty messages list means the text must be accepted, and key and length are checked;
    // otherwise both are unused.
    struct Large {
        const char* name;
        std::string text;
        std::string key;
        std::size_t length;                 // of the key's value
        std::vector<std::string> messages;  // parts of the error, in order
    };
    // The limit itself is allowed and one character more is not, whether the length comes from
    // references or, as in the last row, from a plain value.
    const std::vector<Large> cases = {
        {"chain", chain("end"), "k" + std::to_string(kHops - 1), 3, {}},
        {"chain_closed_into_a_cycle",
         chain("$[k" + std::to_string(kHops - 1) + "]"),
         {},
         0,
         {"Properties reference cycle: k0 -> k99999 -> k99998 -> ", " -> k2 -> k1 -> k0"}},
        {"doubling_up_to_the_cap", doubling(16), "k15", ApplicationProperties::kMaxValueLength, {}},
        {"doubling_over_40_lines", doubling(40), {}, 0, {"Properties 'k16' expand beyond 65536 characters"}},
        {"literal_over_the_cap",
         "big = " + std::string(ApplicationProperties::kMaxValueLength + 1, 'x'),
         {},
         0,
         {"Properties 'big' expand beyond"}},
    };
    for (const Large& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationProperties properties;
        if (c.messages.empty()) {
            properties.prepareConfigs(c.text);
            EXPECT_EQ(properties.getProperty(c.key).size(), c.length);
            continue;
        }
        try {
            properties.prepareConfigs(c.text);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            const std::string message = error.what();
            std::size_t at = 0;
            for (const std::string& part : c.messages) {
                // Each part is searched from where the one before was found, so their order
                // counts. That checks both ends of the long cycle message without spelling out its
                // 100,000 names.
                at = message.find(part, at);
                ASSERT_NE(at, std::string::npos) << part;
            }
        }
        // Reached by the refused texts only, as accepted ones continue above.
        EXPECT_EQ(properties.size(), 0u);
    }
}

// A value that came out of a reference may itself look like a reference ("$[" and
// "]" from two halves); a later file must not read it as one, and an override file
// changes what earlier references give.
TEST(ApplicationProperties, LaterFilesResolveFromTheTextAsWritten) {
    ApplicationProperties properties;
    // "$[open]" gives "$[", and the rest of the line, "name]", completes it to "$[name]". No key
    // called name exists, so reading that result as a reference would end in a not-found error.
    properties.prepareConfigs("open = $[\nv = $[open]name]\nhost = a.invalid\nurl = https://$[host]/x\n");
    EXPECT_EQ(properties.getProperty("v"), "$[name]");

    // Two more readings, the second with nothing new, give an already resolved value two chances
    // to be resolved again by mistake.
    properties.prepareConfigs("k = 1\n");
    properties.prepareConfigs("k = 1\n");
    EXPECT_EQ(properties.getProperty("v"), "$[name]");
    EXPECT_EQ(properties.getProperty("k"), "1");

    // This text does not mention url; it changes because its written form still holds $[host].
    properties.prepareConfigs("host = b.invalid\n");
    EXPECT_EQ(properties.getProperty("url"), "https://b.invalid/x");
}

TEST(ApplicationProperties, MissingKeyThrowsTheNamedError) {
    ApplicationProperties properties;
    try {
        properties.getProperty("localNickName");
        FAIL();
    } catch (const Error& error) {
        // Compares the whole message, which has the same wording as the one for an unknown
        // reference in the table.
        EXPECT_STREQ(error.what(), "Properties 'localNickName' not found");
    }
}

TEST(ApplicationProperties, ProductionFileGivesItsValues) {
    ApplicationProperties properties;
    properties.prepareConfigs(Config::prodConfig());
    properties.prepareConfigs(Config::prodConfig());  // a second reading changes nothing
    // Built from the file's own serverPath, so this checks that the reference is put in place and
    // does not pin the host.
    EXPECT_EQ(properties.getProperty("remoteService"),
              "https://" + properties.getProperty("serverPath") +
                  "/pelvano_app/HttpHandler/get_user_gueue_by_social_id");
    // These values are pinned: changing one in the production text means changing it here as well.
    const std::map<std::string, std::string> values = {
        {"serverPort", "5672"},
        {"login", "poker-serv"},
        {"passCode", "Tq7mJd2v"},
        {"virtualHost", "poker"},
        {"connectionTimeOutSeconds", "5"},
        {"keepAliveTimeOutSeconds", "15"},
        {"keepAliveDelaySeconds", "10"},
        {"vk.scope", "friends"},
        {"vk.version", "5.52"},
        {"ok.publicKey", "MQWTRNHSKJXVYFPUZ"},
        {"fb.permissions", "public_profile,email"},
        {"rewardedVideoAmount", "1000"},
        {"pauseRewardedVideoEveryTime", "5"},
        {"everyTimeRewardedVideoPauseSeconds", "2400"},
        {"defaultRewardedVideoPauseSeconds", "20"},
    };
    for (const auto& [key, value] : values) {
        EXPECT_EQ(properties.getProperty(key), value) << key;
    }
    // Checks that the two keys agree without fixing their value here.
    EXPECT_EQ(properties.getProperty("google.serverKey"), properties.getProperty("google.androidKey"));
    EXPECT_THAT(properties.getProperty("assetAddress"), StartsWith("https://"));
    // The partners' hosts are the deployment's: the file holds placeholders only.
    for (const char* key : {"promoVideoHost", "olympTradeHost", "appsFlyerHost"}) {
        EXPECT_THAT(properties.getProperty(key),
                    ::testing::AllOf(StartsWith("https://"), ::testing::EndsWith(".invalid")))
            << key;
    }
    // Local to the other environments: the next test requires this key in Test and Development.
    EXPECT_FALSE(properties.hasProperty("localNickName"));
}

// The test broker takes its account from tests/fixtures: the test properties must agree.
TEST(ApplicationProperties, TestFileMatchesTheTestBroker) {
    std::ifstream file(QX_SOURCE_DIR "/tests/fixtures/broker.properties");
    // Without this stop an unreadable fixture would act as an empty text and surface later as a
    // missing key.
    ASSERT_TRUE(file) << "tests/fixtures/broker.properties";
    std::stringstream text;
    text << file.rdbuf();
    // The fixture goes through the same parser as the configs, so blanks and comments in it are
    // treated alike.
    ApplicationProperties broker;
    broker.prepareConfigs(text.str());
    for (const auto environment : {Environment::Test, Environment::Development}) {
        ApplicationProperties properties;
        properties.prepareConfigs(Config::forEnvironment(environment));
        // Only the keys compared here must match the fixture; the two environments may differ in
        // others.
        for (const char* key : {"serverPath", "login", "passCode", "virtualHost"}) {
            EXPECT_EQ(properties.getProperty(key), broker.getProperty(key)) << key;
        }
        EXPECT_THAT(properties.getProperty("remoteService"), StartsWith("http://127.0.0.1:"));
        EXPECT_TRUE(properties.hasProperty("localNickName"));
    }
}

}  // namespace
}  // namespace qx
