// Every key the sources look up has a text in each language, as the start-up reads
// them: the language's part of the preloader file, then its locale file. A key
// without one shows "Undefined" to that language's players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/LocaleKeyScan.h"
#include "core/locale/LocaleUtil.h"

namespace qx::localekeys {
namespace {

const std::string kRoot = QX_SOURCE_DIR;
const std::string kWordsPrefix = "common.words.";
constexpr const char* kLanguages[] = {"en", "ru", "de", "es", "fr", "it", "tr"};

// The ban reasons the server gives by tag.
const std::vector<std::string> kBanReasons = {"unfair",  "spam", "obscene",  "insults", "harassment",
                                              "dumping", "porn", "gestures", "wrangle", "video"};

// The keys the sources build from a prefix and a part known only at run time, and
// where the possible parts come from: a list here (tags the server sends, or words
// the code appends), or a table of literals in the sources, found by its name and
// one of its members wherever it lives.
struct KeyFamily {
    std::string prefix;
    std::vector<std::string> suffixes;
    std::string table;
    std::string member;
    std::vector<std::string> unshown;  // members of the table the code never looks up
};

const std::vector<KeyFamily>& families() {
    static const std::vector<KeyFamily> all = {
        // The words of "{@word}" forms: checked with the texts that use them.
        {kWordsPrefix, {}, "", "", {}},
        // The action word of a seat; "waiting" shows the nickname instead.
        {"game.gamePlayerStatus.", {}, "NAMES", "fold", {"waiting"}},
        {"popups.claimVideo.reasonsViolation.", {}, "REASONS", "spam", {}},
        {"view.chat.reasonsViolation.", kBanReasons, "", "", {}},
        {"reasonsViolation.", kBanReasons, "", "", {}},
        // The croupier's thanks for a tip, by the tag of the tip.
        {"view.dealerWishes.", {"wish1", "wish2", "wish3", "wish4", "wish5"}, "", "", {}},
        // The sign-in panel's caption, notice and the labels of its guest-like realms.
        {"socialAuth.", {"signIn", "notice", "GUEST", "LOCAL_MOBILE"}, "", "", {}},
        // The achievement types and the collection items the test server configures.
        {"common.achievements.description.", {"typeFlush.id0", "typeFlush.id1"}, "", "", {}},
        {"common.achievements.caption.", {"typeFlush"}, "", "", {}},
        {"common.collectionItems.", {"apple", "pear", "plum"}, "", "", {}},
        // The gifts' names by the catalogue's captions (the sandbox's catalogue).
        {"common.gifts.", {"beer", "bouquet", "cake", "crown", "flag", "hat", "perfume", "rose"}, "", "", {}},
        // The nine preset messages of a gift to the table.
        {"common.gifts.giftMessageAllUsers.",
         {"message1", "message2", "message3", "message4", "message5", "message6", "message7", "message8",
          "message9"},
         "",
         "",
         {}},
        // The table list's title names the poker variant of its criteria in lower case.
        {"popups.quickGame.parameters.pokerType.", {"holdem", "omaha"}, "", "", {}},
        // The profile's statistics rows, by the pad each row names.
        {"popups.userProfilePopup.profile.statistic.",
         {"vipPad", "popularityPad", "playCounterPad", "winPercentPad", "combinationPad", "maxWinPad"},
         "",
         "",
         {}},
        // A refused sit-and-go registration, by the status the server answers.
        {"popups.tourneyInfo.registerError.",
         {"TOURNEY_STARTED", "REGISTRATION_FINISH", "ALREADY_REGISTER"},
         "",
         "",
         {}},
        // A sit-and-go's status and its kind, as the server names them.
        {"popups.tourneyStatus.", {"REGISTRATION", "REGISTRATION_FINISH", "TOURNEY_STARTED"}, "", "", {}},
        {"popups.tourneySitnGoName.",
         {"HEADS_UP", "KNOCKOUT", "CLASSIC", "TIME_LIMIT", "DOUBLE"},
         "",
         "",
         {}},
        // The information page's two yes-or-no lines.
        {"popups.tourneyInfo.tourney.timeLimit.", {"limited", "unlimited"}, "", "", {}},
        {"popups.tourneyInfo.tourney.video.", {"isVideo", "notVideo"}, "", "", {}},
    };
    return all;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Leaf keys and their texts below `node`, as the loader flattens them.
void collectLeaves(const pugi::xml_node& node, const std::string& prefix,
                   std::map<std::string, std::string>& leaves) {
    bool hasElement = false;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            hasElement = true;
            collectLeaves(child, prefix.empty() ? child.name() : prefix + "." + child.name(), leaves);
        }
    }
    if (!hasElement && !prefix.empty()) {
        leaves[prefix] = node.text().get();
    }
}

// One language's texts, loaded the way the start-up loads them.
struct LanguageTexts {
    std::string code;
    std::string file;     // the language's locale file, where a missing key belongs
    std::string lacking;  // how a failure names the files that lack a key
    locale::LocaleUtil store;
    std::map<std::string, std::string> leaves;  // of both files, for the checks of the texts

    bool shows(const std::string& key) const {
        const std::string text = store.getPhrase(key);
        return !text.empty() && text != locale::LocaleUtil::UNDEFINED;
    }
};

std::unique_ptr<LanguageTexts> loadLanguage(const std::string& code) {
    auto texts = std::make_unique<LanguageTexts>();
    texts->code = code;
    texts->file = "Locale_" + code + ".xml";
    texts->lacking = texts->file + " (nor <" + code + "> of Preloader_locale.xml) lacks ";
    pugi::xml_document preloader;
    EXPECT_TRUE(preloader.load_file((kRoot + "/assets/locale/Preloader_locale.xml").c_str()));
    const pugi::xml_node own = preloader.document_element().child(code.c_str());
    EXPECT_TRUE(own) << "Preloader_locale.xml has no texts of " << code;
    if (own) {
        texts->store.addLocaleData(own);
        collectLeaves(own, "", texts->leaves);
    }
    const std::string main = readFile(kRoot + "/assets/locale/" + texts->file);
    texts->store.addLocaleText(main);
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(main.c_str())) << texts->file;
    collectLeaves(document.document_element(), "", texts->leaves);
    texts->store.setGlobalVolatileWordsTag(kWordsPrefix);
    texts->store.setLanguage(code);
    return texts;
}

const LanguageTexts& language(const std::string& code) {
    static std::map<std::string, std::unique_ptr<LanguageTexts>> loaded;
    auto& texts = loaded[code];
    if (!texts) {
        texts = loadLanguage(code);
    }
    return *texts;
}

// The top-level groups of the English texts, which tell keys among dotted literals.
std::set<std::string> sections() {
    std::set<std::string> names;
    for (const auto& [key, text] : language("en").leaves) {
        names.insert(key.substr(0, key.find('.')));
    }
    return names;
}

struct Sources {
    std::vector<Literal> literals;
    KeyScan scan;
    std::size_t files = 0;
};

const Sources& sources() {
    static const Sources all = [] {
        Sources found;
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot + "/src")) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
                paths.push_back(entry.path());
            }
        }
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths) {
            const std::string name = std::filesystem::relative(path, kRoot).generic_string();
            auto literals = literalsOf(readFile(path.string()), name);
            found.literals.insert(found.literals.end(), literals.begin(), literals.end());
        }
        found.files = paths.size();
        found.scan = scanKeys(found.literals, sections());
        return found;
    }();
    return all;
}

// The literals of the one table of that name holding `member`.
std::vector<std::string> tableIn(const std::vector<Literal>& literals, const std::string& name,
                                 const std::string& member) {
    std::map<std::pair<std::string, int>, std::vector<std::string>> tables;
    for (const Literal& literal : literals) {
        if (literal.initialised == name) {
            const std::string file = literal.where.substr(0, literal.where.rfind(':'));
            tables[{file, literal.initialiser}].push_back(literal.text);
        }
    }
    std::vector<std::vector<std::string>> holding;
    for (const auto& [where, texts] : tables) {
        if (std::find(texts.begin(), texts.end(), member) != texts.end()) {
            holding.push_back(texts);
        }
    }
    EXPECT_EQ(holding.size(), 1u) << "tables " << name << " holding \"" << member << "\"";
    return holding.empty() ? std::vector<std::string>() : holding.front();
}

// The numbered placeholders of a text ("{0}", "{ 1 }").
std::set<int> placeholders(const std::string& text) {
    std::set<int> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        std::size_t p = at + 1;
        while (p < text.size() && text[p] == ' ') {
            ++p;
        }
        int index = -1;
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
            index = (index < 0 ? 0 : index * 10) + (text[p] - '0');
            ++p;
        }
        while (p < text.size() && text[p] == ' ') {
            ++p;
        }
        if (index >= 0 && p < text.size() && text[p] == '}') {
            found.insert(index);
        }
    }
    return found;
}

std::string joined(const std::set<int>& indices) {
    std::string text;
    for (const int index : indices) {
        text += (text.empty() ? "{" : ", {") + std::to_string(index) + "}";
    }
    return text.empty() ? "none" : text;
}

struct ScanCase {
    const char* name;
    const char* code;
    std::vector<std::string> keys;
    std::vector<std::string> prefixes;
};
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

class LocaleKeyScanCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(LocaleKeyScanCases, FindsTheKeysOfTheSource) {
    const ScanCase& c = GetParam();
    const KeyScan scan = scanKeys(literalsOf(c.code, "f.cpp"), {"Errors", "popups", "view"});
    std::vector<std::string> keys;
    std::vector<std::string> prefixes;
    for (const KeyUse& use : scan.keys) {
        keys.push_back(use.key);
    }
    for (const KeyUse& use : scan.prefixes) {
        prefixes.push_back(use.key);
    }
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(prefixes, c.prefixes);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LocaleKeyScanCases,
    ::testing::Values(ScanCase{"Lookups",
                               R"(t->getPhrase("loading"); t->getPhraseWith(
            "market.caption", v); label("title"); t.getPhrase(key);)",
                               {"loading", "market.caption"},
                               {}},
                      ScanCase{"ConstantsAndTables",
                               R"(constexpr const char* K = "Errors.tableLoadError";
            static constexpr const char* R[] = {"popups.a.b", "view.c"}; const char* E = "events.x";)",
                               {"Errors.tableLoadError", "popups.a.b", "view.c"},
                               {}},
                      ScanCase{"HelpersOfAnyGroup",
                               R"(prompts.show("lobby.full", "icon"); showToast("chat.x", {});)",
                               {"lobby.full", "chat.x"},
                               {}},
                      ScanCase{"BuiltKeys",
                               R"(getPhrase("view.chat.reasons." + tag); P = "popups.x."; f("other.y.");)",
                               {},
                               {"view.chat.reasons.", "popups.x."}},
                      ScanCase{"CommentsAndOddLiterals",
                               R"x(// getPhrase("Errors.inLineComment")
            /* "Errors.inBlock"
               "view.too" */ char q = '"'; int n = 1'000; auto r = R"y(view.raw)y";
            s = "Errors.a b"; u = "view.x\"y"; getPhrase("Errors.last");)x",
                               {"view.raw", "Errors.last"},
                               {}}));

TEST(LocaleKeyScan, ReadsEachTableApartByNameAndLine) {
    const auto literals = literalsOf(R"(int x;
static constexpr std::string_view NAMES[] = {"new", "away"};
static constexpr std::string_view NAMES[2] = {
    "allin", "fold"};
const std::vector<Row> ROWS = {{"a", 1}, {"b", 2}};
void f() { call("c"); })",
                                     "f.cpp");
    EXPECT_EQ(tableIn(literals, "NAMES", "fold"), (std::vector<std::string>{"allin", "fold"}));
    EXPECT_EQ(tableIn(literals, "ROWS", "a"), (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(literals.size(), 7u);
    EXPECT_EQ(literals[3].where, "f.cpp:4");
    EXPECT_EQ(literals[6].initialised, "");
    EXPECT_EQ(literals[6].callee, "call");
}

class LocaleKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(LocaleKeys, EveryKeyOfTheSourcesHasAText) {
    const Sources& all = sources();
    ASSERT_GT(all.files, 500u);
    ASSERT_GT(all.scan.keys.size(), 100u);
    const LanguageTexts& texts = language(GetParam());
    // The settings pages' types read like keys of the top-level "game" section, but
    // name the pages; their captions are "popups.settings.<type>".
    std::set<std::string> reported = {"game.caption"};
    for (const KeyUse& use : all.scan.keys) {
        if (reported.insert(use.key).second) {
            EXPECT_TRUE(texts.shows(use.key)) << texts.lacking << use.key << " (" << use.where << ")";
        }
    }
}

TEST_P(LocaleKeys, EveryBuiltKeyHasAText) {
    const LanguageTexts& texts = language(GetParam());
    for (const KeyFamily& family : families()) {
        std::vector<std::string> suffixes = family.suffixes;
        if (!family.table.empty()) {
            for (const std::string& member : tableIn(sources().literals, family.table, family.member)) {
                if (std::find(family.unshown.begin(), family.unshown.end(), member) == family.unshown.end()) {
                    suffixes.push_back(member);
                }
            }
        }
        for (const std::string& suffix : suffixes) {
            EXPECT_TRUE(texts.shows(family.prefix + suffix)) << texts.lacking << family.prefix + suffix;
        }
    }
}

// A text fills the same numbered values in every language, and each of its word
// forms ("{@chip=0}") is declared beside it or among the common words.
TEST_P(LocaleKeys, TextsFillTheValuesEnglishFillsAndFindTheirWords) {
    const LanguageTexts& english = language("en");
    const LanguageTexts& texts = language(GetParam());
    for (const auto& [key, text] : texts.leaves) {
        const auto source = english.leaves.find(key);
        if (source != english.leaves.end()) {
            EXPECT_EQ(joined(placeholders(text)), joined(placeholders(source->second)))
                << texts.file << ": " << key << " is \"" << text << "\"";
        }
        if (text.find("{@") == std::string::npos) {
            continue;
        }
        for (const int number : {0, 1, 2, 5, 21}) {
            const locale::PhraseValues values(10, locale::PhraseValue(number));
            const std::string filled = texts.store.getPhraseWith(key, values);
            EXPECT_EQ(filled.find(locale::LocaleUtil::UNDEFINED), std::string::npos)
                << texts.file << ": a word form of " << key << " is missing (" << number << " gives \""
                << filled << "\")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LocaleKeys, ::testing::ValuesIn(kLanguages));

// A key built at run time escapes the scan of whole keys: each prefix the sources
// build from needs a family above that names its possible parts.
TEST(LocaleKeyFamilies, NameEveryPrefixTheSourcesBuildFrom) {
    std::set<std::string> known;
    for (const KeyFamily& family : families()) {
        known.insert(family.prefix);
    }
    std::set<std::string> built;
    for (const KeyUse& use : sources().scan.prefixes) {
        built.insert(use.key);
        EXPECT_TRUE(known.count(use.key))
            << use.where << " builds keys from \"" << use.key << "\": add its family to this test";
    }
    for (const std::string& prefix : known) {
        EXPECT_TRUE(built.count(prefix)) << "no source builds keys from \"" << prefix << "\" any more";
    }
}

}  // namespace
}  // namespace qx::localekeys
