/*
 * Checks how LocaleUtil turns XML texts into dotted keys, fills them with values and picks word
 * forms through PluralRule. The fixture loads one small document and sets the prefix under which
 * common words are found. From there a phrase goes from its key to the stored text and on to
 * placeholder replacement, where a number's plural index chooses the word form. Some tests build a
 * store of their own, and the plural rule is also checked alone. Unless a test sets a language,
 * the Russian rule with three forms applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "core/locale/LocaleUtil.h"
#include "core/locale/PluralRule.h"

namespace qx::locale {
namespace {

// Word forms are listed in the order of form index 0, 1, 2. An attribute such as item on bought
// declares forms for that one text, while forms under common.words serve other texts too. The root
// name en is not part of a key.
constexpr const char* kEnglish = R"(<en>
  <common>
    <words>
      <day>day,days,days</day>
      <pipe>труба,трубы</pipe>
      <empty></empty>
    </words>
    <currencies><chipsCount>{0} chips</chipsCount></currencies>
  </common>
  <shop>
    <bought item="ticket,tickets,tickets">{0} {@item=0} bought, valid for {1} {@day=1}</bought>
  </shop>
  <text>
    <spaced>a   b&#13;
c &amp; d<!-- note -->
e</spaced>
    <blank>{ 1 } and {1 } and {0}</blank>
  </text>
</en>)";

class LocaleTexts : public ::testing::Test {
protected:
    void SetUp() override {
        store.addLocaleText(kEnglish);
        // The trailing dot belongs to the prefix: the word day is looked up as common.words.
        // followed by day.
        store.setGlobalVolatileWordsTag("common.words.");
    }
    LocaleUtil store;
};

TEST_F(LocaleTexts, FlattensLeavesIntoDottedKeys) {
    EXPECT_EQ(store.getPhrase("common.currencies.chipsCount", 5), "5 chips");
    EXPECT_EQ(store.getPhrase("common.currencies"), "Undefined");  // a group
    EXPECT_EQ(store.getPhrase("no.such.key"), "Undefined");
    // Entities decoded, comment skipped, runs of blanks and CR LF cut, LF kept.
    EXPECT_EQ(store.getPhrase("text.spaced"), "a bc & d\ne");
    EXPECT_EQ(store.xml().first_child().name(), std::string("en"));
}

TEST_F(LocaleTexts, StoresDeclarationsBesideTheText) {
    // Texts stored one by one get the same clean-up of blanks and CR LF as texts read from XML.
    store.setStringByTag("probe", "x  y\r\nz");
    EXPECT_EQ(store.getPhrase("probe"), "x yz");
    // The tail after the first marker carries the declarations inside the same string and does not
    // show up in the result. The value 2 has form index 1, so item gives few.
    EXPECT_EQ(store.replacementTags("{0} {@item=0}\u25C4VWD\u25C4item:one,few,many", {PhraseValue(2)}),
              "2 few");
}

struct PhraseCase {
    const char* name;
    PhraseValues values;
    std::string expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const PhraseCase& c, std::ostream* os) {
    *os << c.name;
}

class LocaleWorkedExample : public LocaleTexts, public ::testing::WithParamInterface<PhraseCase> {};

// The worked example under the Russian rule (no language set).
TEST_P(LocaleWorkedExample, RussianRule) {
    // Each word takes its form from its own value: with 22 and 11, item uses index 1 and day uses
    // index 2.
    EXPECT_EQ(store.getPhraseWith("shop.bought", GetParam().values), GetParam().expected);
}

// A list given as the only value is spread over {0} and {1}; beside another value it stays one
// value, shown joined by a comma. Missing values leave {0} and {1} in place, yet the words still
// get a form. The text "1 001" is shown as given but counts as zero: read as 1001 it would have
// index 0 and give ticket.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleWorkedExample,
    ::testing::Values(
        PhraseCase{"one_two", {1, 2}, "1 ticket bought, valid for 2 days"},
        PhraseCase{
            "spread_list", {PhraseValue(PhraseValues{22, 11})}, "22 tickets bought, valid for 11 days"},
        PhraseCase{"five_twentyone", {5, 21}, "5 tickets bought, valid for 21 day"},
        PhraseCase{"none", {}, "{0} tickets bought, valid for {1} days"},
        PhraseCase{"list_is_value_zero",
                   {PhraseValue(PhraseValues{1, 2}), 1},
                   "1,2 tickets bought, valid for 1 day"},
        PhraseCase{"text_numbers", {"1", "3.7"}, "1 ticket bought, valid for 3.7 days"},
        PhraseCase{"grouped_text_is_zero", {"1 001", 1}, "1 001 tickets bought, valid for 1 day"}),
    [](const auto& test) { return test.param.name; });

TEST_F(LocaleTexts, EnglishUsesItsOwnPluralRule) {
    store.setLanguage("en");
    // The value 21 separates the two rules: Russian gives index 0 and day, English gives index 2
    // and days.
    EXPECT_EQ(store.getPhrase("shop.bought", 5, 21), "5 tickets bought, valid for 21 days");
    EXPECT_EQ(store.getPhrase("shop.bought", 1, 1), "1 ticket bought, valid for 1 day");
    EXPECT_EQ(store.getPhrase("shop.bought", 2, 0), "2 tickets bought, valid for 0 days");
}

TEST_F(LocaleTexts, PlaceholderRules) {
    // Blanks inside the braces are accepted when the value exists; without it the placeholder
    // stays exactly as written, blanks included.
    EXPECT_EQ(store.getPhrase("text.blank", "zero", "one"), "one and one and zero");
    EXPECT_EQ(store.getPhrase("text.blank", "zero"), "{ 1 } and {1 } and zero");
    // A two-digit value index is no word-form placeholder.
    EXPECT_EQ(store.replacementTags("{@day=12}", {}), "{@day=12}");
    // Without a number: the common word's general form; declarations are not used.
    EXPECT_EQ(store.replacementTags("{@day} {@item}\u25C4VWD\u25C4item:a,b,c", {}), "days Undefined");
    // A digit inside the word names the value.
    EXPECT_EQ(store.replacementTags("{@day2=0}", {5, 5, 1}), "day");
    // Only two forms: index 2 takes the last one.
    EXPECT_EQ(store.replacementTags("{@pipe=0}", {5}), "трубы");
    // A missing or empty common word shows something visible.
    EXPECT_EQ(store.replacementTags("{@star=0}", {1}), "Undefined");
    // An entry that exists but is empty shows the word's own name, whereas an unknown word shows
    // Undefined.
    EXPECT_EQ(store.replacementTags("{@empty=0}", {1}), "empty");
    // The same placeholder twice is filled occurrence by occurrence.
    EXPECT_EQ(store.replacementTags("{@day=0}/{@day=0}", {1}), "day/day");
}

TEST_F(LocaleTexts, InsertedTextIsNeverReadAsAPlaceholder) {
    // Value 0 is itself the text {1}. It stays as inserted although value 1 exists, and being no
    // number it makes {@day=0} give days.
    EXPECT_EQ(store.replacementTags("{0} {1} {@day=0}", {"{1}", "{@day=0}", 2}), "{1} {@day=0} days");
    // The two values join into something that looks like a placeholder, so a second pass over the
    // result would replace it.
    EXPECT_EQ(store.replacementTags("{0}{1}", {"{", "@day}"}), "{@day}");
    // The index as written: a leading zero names no value.
    EXPECT_EQ(store.replacementTags("{01}|{ 00 }|{ 1 }", {"a", "b"}), "{01}|{ 00 }|b");
}

// Sizes from outside input that once took the stack or minutes; a regression shows
// as a crash or a time-out of the run.
TEST_F(LocaleTexts, LargeInputsStayLinearAndOffTheStack) {
    constexpr std::size_t kCount = 300'000;
    std::string numbered;
    std::string worded;
    for (std::size_t i = 0; i < kCount; ++i) {
        numbered += "{0}";
        worded += "{@a=0}";
    }
    EXPECT_EQ(store.replacementTags(numbered, {"x"}), std::string(kCount, 'x'));
    std::string forms;
    for (std::size_t i = 0; i < kCount; ++i) {
        forms += "few";
    }
    // The value 2 picks few for each placeholder, and they all read the one declaration at the
    // very end of the string.
    EXPECT_EQ(store.replacementTags(worded + "\u25C4VWD\u25C4a:one,few,many", {2}), forms);

    constexpr std::size_t kDepth = 30'000;
    std::string deep = "<r>";
    for (std::size_t i = 0; i < kDepth; ++i) {
        deep += "<g>";
    }
    deep += "<leaf>bottom</leaf>";
    for (std::size_t i = 0; i < kDepth; ++i) {
        deep += "</g>";
    }
    // This leaf follows the deep branch, so its key comes out right only if the path is back at
    // the root after all the closing tags.
    deep += "<after>next</after></r>";
    LocaleUtil fresh;
    fresh.addLocaleText(deep);
    std::string key;
    for (std::size_t i = 0; i < kDepth; ++i) {
        key += "g.";
    }
    EXPECT_EQ(fresh.getPhrase(key + "leaf"), "bottom");
    EXPECT_EQ(fresh.getPhrase("after"), "next");
}

TEST_F(LocaleTexts, MergesLaterDocumentsAndClears) {
    store.setStringByTag("kept", "kept text");
    // Keys leave out the root name, so texts under other join those loaded under en: a new key is
    // added, an existing one is replaced and the rest stay. The document behind xml() is still the
    // first one.
    store.addLocaleText(
        "<other><shop><extra>new</extra></shop><common><currencies><chipsCount>later</chipsCount>"
        "</currencies></common></other>");
    EXPECT_EQ(store.getPhrase("shop.extra"), "new");
    EXPECT_EQ(store.getPhrase("common.currencies.chipsCount"), "later");
    EXPECT_EQ(store.getPhrase("kept"), "kept text");
    EXPECT_EQ(store.xml().first_child().name(), std::string("en"));

    // Clearing drops loaded texts, texts stored by tag and the XML document alike.
    store.clearLocaleData();
    EXPECT_EQ(store.getPhrase("shop.extra"), "Undefined");
    EXPECT_EQ(store.getPhrase("kept"), "Undefined");
    EXPECT_FALSE(store.xml().first_child());
    store.addLocaleText("<x><common><words><day>d1,d2,d3</day></words></common><a>{@day=0}</a></x>");
    EXPECT_EQ(store.getPhrase("a", 2), "d2");  // the prefix stayed
}

TEST(LocaleTextsErrors, InvalidDocuments) {
    LocaleUtil store;
    EXPECT_THROW(store.addLocaleData(pugi::xml_node()), ArgumentError);
    EXPECT_THROW(store.addLocaleText("<not closed"), ArgumentError);
    try {
        store.addLocaleText("");
        // Reached only if nothing was thrown; without it, an accepted empty text would pass the
        // test.
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Invalid xml data");
    }
}

TEST(LocalePluralRule, RussianTableOfThePart) {
    // The last digit decides, except for numbers ending in 11 to 14: 21 and 101 have index 0 and
    // 22 has 1, but 111 and 112 have 2. A rule made without a language must agree with ru on the
    // whole table.
    const std::vector<std::pair<int, int>> table = {{0, 2},  {1, 0},   {2, 1},   {4, 1},   {5, 2},
                                                    {11, 2}, {12, 2},  {14, 2},  {15, 2},  {21, 0},
                                                    {22, 1}, {101, 0}, {111, 2}, {112, 2}, {-1, 2}};
    const PluralRule fixed;
    const PluralRule russian("ru");
    for (const auto& [number, index] : table) {
        EXPECT_EQ(fixed.formIndex(number), index) << number;
        EXPECT_EQ(russian.formIndex(number), index) << number;
    }
}

TEST(LocalePluralRule, OtherLanguagesByCldrCategory) {
    struct Case {
        const char* language;
        int number;
        int index;
    };
    // Index 0 stands for the category "one"; the other numbers here give index 2, the last of
    // three forms. French counts 0 as "one", so it differs from English there.
    const std::vector<Case> cases = {{"en", 1, 0}, {"en", 21, 2}, {"en", 2, 2}, {"en", 0, 2}, {"en", -1, 2},
                                     {"de", 1, 0}, {"de", 21, 2}, {"de", 3, 2}, {"tr", 1, 0}, {"tr", 21, 2},
                                     {"tr", 5, 2}, {"fr", 0, 0},  {"fr", 2, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(PluralRule(c.language).formIndex(c.number), c.index) << c.language << " " << c.number;
    }
}

}  // namespace
}  // namespace qx::locale
