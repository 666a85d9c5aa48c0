// GCC 12 reports std::regex's own std::function members as maybe-uninitialized under the
// sanitizers' optimisation level; the scanner is checked against std::regex itself.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chat/model/SmileText.h"
#include "chat/model/SmilesDataModel.h"

namespace qx::chat {
namespace {

// The pieces as texts; smileys in brackets.
std::vector<std::string> pieces(const SmilesDataModel& smiles, const std::string& text) {
    std::vector<std::string> out;
    for (const auto& piece : parseSmileText(smiles, text)) {
        // A set smile pointer marks a smiley, so ":ok:" comes out as "[:ok:]", while a plain run
        // keeps its text. The cutting drops blanks at the edges, and the brackets make that
        // visible.
        out.push_back(piece.smile ? "[" + piece.text + "]" : piece.text);
    }
    return out;
}

TEST(SmileysTest, TheTableHoldsTheEightyTwoSmileysInOrderWithTheirTextures) {
    const SmilesDataModel smiles;
    // An assertion that stops the test, because the fixed indices up to 81 below would read past
    // the end of a shorter table.
    ASSERT_EQ(smiles.smiles().size(), 82u);
    std::set<std::string> codes;
    for (const auto& s : smiles.smiles()) {
        // The insertion reports false for a code seen before. Codes must be unique, as they are
        // the key of the look-up by text.
        EXPECT_TRUE(codes.insert(s.textRepresentation()).second) << s.textRepresentation();
        EXPECT_EQ(s.group(), SmilesDataModel::SIMPLE_SMILE);
    }
    EXPECT_EQ(smiles.smiles()[0].textRepresentation(), ":)");
    // Entries 27 and 28 are neighbours on either side of the step from visible to invisible; a
    // smiley inserted in the wrong place would shift one of them.
    EXPECT_EQ(smiles.smiles()[27].textRepresentation(), "=!");
    EXPECT_FALSE(smiles.smiles()[27].data().invisible);
    EXPECT_EQ(smiles.smiles()[28].textRepresentation(), "(daemon)");
    EXPECT_TRUE(smiles.smiles()[28].data().invisible);
    EXPECT_EQ(smiles.smiles()[81].textRepresentation(), "(crazy)");
    struct Texture {
        const char* code;
        const char* texture;
    };
    // Mostly textures whose names cannot be derived from the code, such as "smile_yes" for ":ok:".
    // The spellings are keys: "(dissapointment)" and its texture are written differently, and
    // correcting either would break the look-up.
    for (const auto& t : std::vector<Texture>{{":ok:", "smile_yes"},
                                              {"(dissapointment)", "smileAnimCap_dissappointment"},
                                              {"(alarm)", "smileAnimCap_alarmClock"},
                                              {"(bomb)", "smileAnimCap_smileyBomb"},
                                              {"(fungus)", "smileAnimCap_bugFungus"},
                                              {"(lamp idea)", "smileAnimCap_lampIdea"},
                                              {"(dollars eyes)", "smileAnimCap_eyesFromDollar"},
                                              {"(rain)", "smileAnimCap_rainy"},
                                              {"(telephone)", "smileAnimCap_telephone2"},
                                              {"(beer)", "smileAnimCap_beer"}}) {
        const Smile* smile = smiles.getSmileByText(t.code);
        ASSERT_NE(smile, nullptr) << t.code;
        EXPECT_EQ(smile->data().textureName, t.texture);
    }
    // The look-up returns a pointer into the table itself, not a copy, so it must not outlive the
    // model. The match is exact: a leading blank is enough to miss.
    EXPECT_EQ(smiles.getSmileByText(":)"), &smiles.smiles()[0]);
    EXPECT_EQ(smiles.getSmileByText(" :)"), nullptr);
    EXPECT_EQ(smiles.getSmilesByGroup(1).size(), 82u);
    EXPECT_TRUE(smiles.getSmilesByGroup(2).empty());
    // The escaped literal stands for \:(o)(k)\: with every letter of the word in a group of its
    // own. The two-word code below has only its parentheses escaped and no groups.
    EXPECT_EQ(Smile::patternOf(":ok:"), "\\:(o)(k)\\:");
    EXPECT_EQ(smiles.getSmileByText("(lamp idea)")->regExpSource(), "\\(lamp idea\\)");
}

TEST(SmileysTest, TextsAreCutIntoSmileysAndRunsOfAtMostFifteenCharacters) {
    const SmilesDataModel smiles;
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V expected;
    };
    // Worked lengths: "the quick brown" is exactly 15 characters, and after that cut the words
    // come singly, though "fox jumps" would fit. Forty letters w give 15, 15 and 10.
    // "(disappointment" is 15 as well, so its closing parenthesis stands alone; the table knows
    // that word only in its other spelling. A blank between two smileys stays as an empty piece,
    // whereas an empty text gives no pieces.
    const std::vector<Case> cases = {
        // Case matters.
        {"=D :P (d) (H) x=( (Smile)", V{"=D :P (d) (H)", "x=(", "(Smile)"}},
        {"=d", V{"[=d]"}},
        // No word smiley is named "cool": the cool face is "-D".
        {"ty (cool) -D", V{"ty (cool)", "[-D]"}},
        {":p(D)(h)X=((smile)", V{"[:p]", "[(D)]", "[(h)]", "[X=(]", "[(smile)]"}},
        // The leftmost code wins.
        {"-(smile)", V{"[-(]", "smile)"}},
        {":(D)", V{"[:(]", "D)"}},
        {"=X=(", V{"[=X]", "=("}},
        // Inside words.
        {"a->b", V{"a", "[->]", "b"}},
        {"ok:ok:ok", V{"ok", "[:ok:]", "ok"}},
        {"(lamp idea)(dollars eyes)(disappointment)",
         V{"[(lamp idea)]", "[(dollars eyes)]", "(disappointment", ")"}},
        {":) :)", V{"[:)]", "", "[:)]"}},
        {"hello :)", V{"hello", "[:)]"}},
        {"", V{}},
        // Cutting.
        {"the quick brown fox jumps over the lazy dog",
         V{"the quick brown", "fox", "jumps", "over", "the", "lazy", "dog"}},
        {std::string(40, 'w'), V{std::string(15, 'w'), std::string(15, 'w'), std::string(10, 'w')}},
        {"hi abcdefghijklmnopqrst", V{"hi", "abcdefghijklmn", "opqrst"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pieces(smiles, c.text), c.expected) << "'" << c.text << "'";
    }
}

// Uses the standard regular expression as the measure for the scanner: over random texts both must
// agree on whether, where and which smiley comes first.
TEST(SmileysTest, TheScannerFindsWhatTheCombinedExpressionFinds) {
    const SmilesDataModel smiles;
    // Built once outside the loop, as compiling an alternation of all the codes for every text
    // would dominate the run.
    const std::regex expression(smiles.smilesRegExp());
    // Drawing only from characters that occur in codes makes hits, overlaps and near misses
    // frequent; ordinary letters would mostly test texts without a smiley.
    std::string alphabet;
    for (const auto& s : smiles.smiles()) {
        for (const char c : s.textRepresentation()) {
            if (alphabet.find(c) == std::string::npos) {
                alphabet += c;
            }
        }
    }
    // A fixed seed repeats the same texts on every run with one standard library. The
    // distributions are not specified bit for bit, so another library may produce other texts.
    std::mt19937 random(20261228);
    std::uniform_int_distribution<std::size_t> length(0, 24);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> code(0, smiles.smiles().size() - 1);
    std::size_t found = 0;
    for (int n = 0; n < 100000; ++n) {
        std::string text;
        const std::size_t size = length(random);
        // The size is a lower bound: a whole code added near the end may carry the text past it.
        while (text.size() < size) {
            // Now and then a whole code, so that the long ones come up too.
            if (letter(random) == 0) {
                text += smiles.smiles()[code(random)].textRepresentation();
            } else {
                text += alphabet[letter(random)];
            }
        }
        std::smatch match;
        const bool matched = std::regex_search(text, match, expression);
        const auto scanned = smiles.find(text);
        // Stops at the first difference and prints the text that caused it. It also guards the
        // access to the scanned result below, which is valid only when both sides found something.
        ASSERT_EQ(matched, scanned.has_value()) << text;
        if (matched) {
            ++found;
            ASSERT_EQ(static_cast<std::size_t>(match.position(0)), scanned->position) << text;
            // Position alone would not do, since one code may begin with another; the chosen code
            // has to be the same too.
            ASSERT_EQ(match.str(0), scanned->smile->textRepresentation()) << text;
        }
    }
    // Keeps the comparison from passing emptily: more than one text in ten must really have
    // contained a smiley.
    EXPECT_GT(found, 10000u);
}

}  // namespace
}  // namespace qx::chat
