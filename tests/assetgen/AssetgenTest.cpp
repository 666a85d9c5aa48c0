/*
 * Drives the asset generator's library in process, from registry text through parsed specs to
 * atlases, single textures, baked fonts and scenario pictures, and runs the built generator once
 * as a separate program. Tests that draw share one FontSet, loaded per suite after the GUI
 * application exists; the registry and rerun tests stand outside that fixture. Drawings are judged
 * by their sizes, pixels and repeatability, not against stored pictures. Only the rerun test
 * compares bytes with files of the build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Atlas.h"
#include "Fonts.h"
#include "Glyphs.h"
#include "Pictures.h"
#include "Registry.h"
#include "support/GuiApplication.h"

using namespace qx::assetgen;
namespace fs = std::filesystem;

namespace {

// gtest makes a new fixture object for each test, so the fonts hang on a static pointer: as a
// plain member they would be loaded again every time.
class Assetgen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Qt's font database needs a living QGuiApplication, so this stays ahead of the FontSet
        // load.
        qx::testing::ensureGuiApplication("assetgen_tests");
        fonts = new FontSet(FontSet::load());
    }
    static void TearDownTestSuite() {
        delete fonts;
        // With --gtest_repeat the suite is set up again in the same process; until then no stale
        // pointer is left.
        fonts = nullptr;
    }
    static inline FontSet* fonts = nullptr;
};

// A registry text that must be refused, with the part of the message that shows which rule refused
// it.
struct BadLine {
    const char* text;
    const char* message;
};

TEST(Registry, RejectsMalformedLinesNamingThem) {
    // Duplicates count per pair of name and atlas. In the last row 'a' stands in lobby and then in
    // main, which is allowed; only the third line repeats a pair, so the message must name the
    // lobby.
    const BadLine cases[] = {
        {"a main 10 10", "expected"},
        {"a nowhere 10 10 panel", "unknown atlas"},
        {"a main ten 10 panel", "whole numbers"},
        {"a main 0 10 panel", "out of range"},
        {"a main 10 10 panel colour", "key=value"},
        {"a main 10 10 panel\nb main 4 4 panel\na main 10 10 panel", "twice in the main atlas"},
        {"a lobby 10 10 panel\na main 4 4 panel\na lobby 4 4 line", "twice in the lobby atlas"},
    };
    for (const auto& c : cases) {
        try {
            parseRegistry(c.text);
            // ADD_FAILURE does not leave the test, so the remaining rows still run after one was
            // wrongly accepted.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The text is handed over in memory, yet the message must still point to textures.txt.
            EXPECT_NE(std::string(e.what()).find("textures.txt:"), std::string::npos) << e.what();
        }
    }
    // A '#' at the line's start or after a blank begins a comment, while the one right after
    // "color=" belongs to the value. Cutting the line at its first '#' would lose the colour. The
    // comment line and the empty line yield no spec, hence exactly one.
    auto ok = parseRegistry("# comment\n\nx main 4 6 panel color=#112233 # trailing\n");
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0].arg("color"), "#112233");
    EXPECT_EQ(ok[0].width, 4);
}

// A picture two sets both need stands once in each atlas, and each atlas answers for its own line.
TEST_F(Assetgen, ANameInTwoAtlasesIsLookedUpAndPackedPerAtlas) {
    // The two callout lines differ in size and colour, so a lookup that went by name alone would
    // give itself away for one of the atlases.
    const auto specs = parseRegistry(
        "callout main 40 64 panel color=#7A1010\n"
        "other main 8 8 panel color=#000000\n"
        "callout lobby 20 32 panel color=#112233\n");
    struct Lookup {
        const char* atlas;
        int width, height;
        const char* color;
    };
    for (const Lookup& c : {Lookup{"main", 40, 64, "#7A1010"}, Lookup{"lobby", 20, 32, "#112233"}}) {
        const TextureSpec* spec = findTexture(specs, c.atlas, "callout");
        ASSERT_NE(spec, nullptr) << c.atlas;
        EXPECT_EQ(spec->atlas, c.atlas);
        EXPECT_EQ(spec->width, c.width) << c.atlas;
        EXPECT_EQ(spec->arg("color"), c.color) << c.atlas;
        // At scale 2 the main callout must take 80 by 128 pixels and the lobby one 40 by 64.
        const Atlas atlas = buildAtlas(c.atlas, specs, 2, *fonts);
        const auto region = std::find_if(atlas.regions.begin(), atlas.regions.end(),
                                         [](const Region& r) { return r.name == "callout"; });
        ASSERT_NE(region, atlas.regions.end()) << c.atlas;
        EXPECT_EQ(region->width, c.width * 2) << c.atlas;
        EXPECT_EQ(region->height, c.height * 2) << c.atlas;
    }
    // No line names "market": the lookup answers with null and the atlas comes out without regions
    // instead of failing. "other" exists, but only in main.
    EXPECT_EQ(findTexture(specs, "market", "callout"), nullptr);
    EXPECT_EQ(findTexture(specs, "lobby", "other"), nullptr);
    EXPECT_TRUE(buildAtlas("market", specs, 1, *fonts).regions.empty());
}

TEST_F(Assetgen, EveryRegisteredTextureDrawsSomethingAtItsSize) {
    // Reads the registry in the source tree, so a line added there is tested without a change
    // here.
    const auto specs = loadRegistry(std::string(QX_SOURCE_DIR) + "/assets/textures.txt");
    for (const auto& spec : specs) {
        const QImage img = renderTexture(spec, 1, *fonts);
        ASSERT_EQ(img.width(), spec.width) << spec.name;
        ASSERT_EQ(img.height(), spec.height) << spec.name;
        int opaque = 0;
        // Alpha runs from 0 to 255; a pixel counts only above 24, so a texture that holds nothing
        // but a faint haze is still reported as blank.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                opaque += qAlpha(img.pixel(x, y)) > 24;
        EXPECT_GT(opaque, 0) << spec.name << " is blank";
    }
}

TEST_F(Assetgen, SizesScaleExactlyAndDrawingsRepeat) {
    // The spec is copied out, since the vector it comes from is gone at the end of this statement.
    auto spec = parseRegistry("chip main 24 24 chip color=#D33A2C text=5K\n")[0];
    for (int scale = 1; scale <= 3; ++scale) {
        const QImage a = renderTexture(spec, scale, *fonts), b = renderTexture(spec, scale, *fonts);
        EXPECT_EQ(a.size(), QSize(24 * scale, 24 * scale));
        // Comparing the encoded bytes covers the drawing and the PNG writer together: a random or
        // time-dependent value in either would show.
        EXPECT_EQ(encodePng(a), encodePng(b));
    }
    EXPECT_THROW(renderTexture(parseRegistry("x main 4 4 nosuchrecipe\n")[0], 1, *fonts), std::runtime_error);
    EXPECT_THROW(glyphPath("nosuchglyph", *fonts), std::runtime_error);
}

TEST_F(Assetgen, FontsHoldTheirCharactersOnOnePage) {
    for (const auto& font : bitmapFonts()) {
        const BakedFont baked = bakeFont(font, 1);
        EXPECT_FALSE(baked.page.isNull());
        std::istringstream lines(baked.fnt);
        // rfind with position 0 is a starts-with test. The format's "chars count=" line does not
        // match "char id=", so only the glyph lines are counted.
        size_t chars = 0;
        for (std::string line; std::getline(lines, line);)
            chars += line.rfind("char id=", 0) == 0;
        EXPECT_EQ(chars, fontCharacters(font.numbersOnly).size()) << font.name;
    }
}

// A page holds every glyph whole with a free row under the lowest, and no rows below it
// that nothing draws from: each of them is inflated and held by the client.
TEST_F(Assetgen, FontPagesEndOneFreeRowBelowTheirLowestGlyph) {
    for (const auto& font : bitmapFonts()) {
        for (int scale : {1, 3}) {
            const BakedFont baked = bakeFont(font, scale);
            const FntMetrics m = parseFnt(baked.fnt);
            int lowest = 0;
            for (const auto& [id, g] : m.glyphs) {
                // Glyphs without width put no ink on the page and must not decide where it ends.
                if (g.width > 0) {
                    EXPECT_LE(g.x + g.width, baked.page.width()) << font.name << " U+" << unsigned(id);
                    lowest = std::max(lowest, g.y + g.height);
                }
            }
            // lowest is the first row past the glyphs, counted from 0. If the lowest glyph has y
            // 40 and height 12, lowest is 52, the page must be 53 rows high and row 52 is the free
            // one. Stopping here on a mismatch also keeps the pixel reads below inside the page.
            ASSERT_EQ(baked.page.height(), lowest + 1) << font.name << " at " << scale << "x";
            for (int x = 0; x < baked.page.width(); ++x)
                ASSERT_EQ(qAlpha(baked.page.pixel(x, lowest)), 0) << font.name << " at " << scale << "x";
            // The height in the text must match the real page; the blank after the number keeps 53
            // from matching 531.
            EXPECT_NE(baked.fnt.find(" scaleH=" + std::to_string(baked.page.height()) + " "),
                      std::string::npos)
                << font.name;
        }
    }
}

// Letters standing on the baseline must end on the same pixel row when set with the .fnt metrics,
// whatever their height: 'a' sits where 'b' and 'H' sit (round letters may overshoot a little).
TEST_F(Assetgen, FontGlyphsShareTheBaseline) {
    for (const auto& font : bitmapFonts()) {
        const BakedFont baked = bakeFont(font, 2);
        const FntMetrics m = parseFnt(baked.fnt);
        // None of these characters has a descender, and their heights differ. Fonts with numbers
        // only get a shorter set, because the ASSERT below fails for a character the font lacks.
        // The two escapes are Cyrillic small letters.
        const std::u32string letters = font.numbersOnly ? U"1470KMx" : U"abHxnoz1E\u043D\u0438";
        std::map<char32_t, int> inkBottom;
        for (char32_t c : letters) {
            ASSERT_TRUE(m.glyphs.count(c)) << font.name << " lacks U+" << unsigned(c);
            const FntGlyph& g = m.glyphs.at(c);
            // Finds the lowest row with clear ink, counted from the top of the glyph's box; alpha
            // up to 128 is taken as a soft edge. It stays -1 for an empty glyph.
            int last = -1;
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    if (qAlpha(baked.page.pixel(g.x + x, g.y + y)) > 128)
                        last = y;
            ASSERT_GE(last, 0) << font.name << " draws nothing for U+" << unsigned(c);
            // Adding yoffset turns the row in the box into a row of the text line: yoffset 6 and
            // last 20 give 26, which can be compared between glyphs.
            inkBottom[c] = g.yoffset + last;
        }
        const auto [lo, hi] = std::minmax_element(inkBottom.begin(), inkBottom.end(),
                                                  [](auto& a, auto& b) { return a.second < b.second; });
        // The page was baked at scale 2, hence size * 2. A font of size 50 may spread over 2 rows
        // here, and in the next check its highest ink end may lie 11 rows from base.
        EXPECT_LE(hi->second - lo->second, 1 + font.size * 2 / 100)
            << font.name << ": U+" << unsigned(lo->first) << " ends at row " << lo->second << ", U+"
            << unsigned(hi->first) << " at " << hi->second;
        EXPECT_NEAR(lo->second, m.base, 1 + font.size * 2 / 10) << font.name << " ink ends away from base";
    }
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so the caller checks first that it exists.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A second run of the generator writes exactly the bytes of the build's own run.
TEST(AssetgenRun, OutputIsByteIdenticalFromRunToRun) {
    const fs::path built = fs::path(QX_BINARY_DIR) / "assets";
    // The process id keeps runs at the same time apart. Clearing the folder first matters because
    // a leftover file would be walked below as if this run had written it.
    const fs::path again = fs::temp_directory_path() / ("qx_assetgen_rerun_" + std::to_string(::getpid()));
    fs::remove_all(again);
    // The offscreen platform lets the child run without a display, and the quotes keep paths with
    // blanks whole. Its output is dropped, so the exit status alone reports a failure.
    const std::string cmd = std::string("QT_QPA_PLATFORM=offscreen \"") + QX_ASSETGEN_PATH +
                            "\" --assets \"" + QX_SOURCE_DIR + "/assets\" --out \"" + again.string() +
                            "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    size_t compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(again)) {
        if (!e.is_regular_file() || e.path().filename() == "packs.cpp")
            continue;
        const fs::path rel = fs::relative(e.path(), again);
        ASSERT_TRUE(fs::exists(built / rel)) << rel;
        EXPECT_EQ(readAll(e.path()), readAll(built / rel)) << rel << " differs between runs";
        ++compared;
    }
    // A rerun that wrote nothing would pass the loop above without one comparison; this count
    // rules that out.
    EXPECT_GT(compared, 100u);
    fs::remove_all(again);
}

}  // namespace

namespace {

// The stream is a temporary, closed at the end of its statement, so the text is written out before
// the path is returned. The same name overwrites the earlier file.
fs::path writeScenario(const std::string& name, const std::string& json) {
    const fs::path path = fs::temp_directory_path() / ("assetgen_" + name + ".json");
    std::ofstream(path) << json;
    return path;
}

}  // namespace

// The sandbox serves exactly the pictures its scenarios name, and a scenario cannot
// make the generator write outside its folder.
TEST_F(Assetgen, PicturesAreTheScenariosNamesAtTheClientsSizes) {
    // Of these names only "rose" may yield pictures: the path that climbs out of the folder, the
    // empty name and the respect star are all missing from the expected list.
    const fs::path gifts = writeScenario("gifts", R"({"replies": [{"body": {"gifts": [
        {"presentId": 1, "iconUrl": "rose"},
        {"presentId": 2, "iconUrl": "../../etc/x"},
        {"presentId": 3, "iconUrl": ""}],
        "respectStars": [{"starName": "gold", "iconUrl": "respectStar_gold"}]}}]})");
    // "plum" is named twice and must come out once per size.
    const fs::path rewards = writeScenario("rewards", R"([{"achieveIconURL": "flush",
        "items": [{"itemIconURL": "plum"}, {"itemIconURL": "plum"}]}])");
    std::vector<std::string> paths;
    for (const Picture& picture : picturesNamedIn({gifts, rewards})) {
        paths.push_back(picture.path());
    }
    // Comparing vectors checks the order too: achievements come first although the gifts file was
    // passed first. Gifts come in 150 and 300, the other two kinds in 150 and 256.
    EXPECT_EQ(paths, (std::vector<std::string>{"achievements/flush_150.png", "achievements/flush_256.png",
                                               "collections/plum_150.png", "collections/plum_256.png",
                                               "gifts/rose_150.png", "gifts/rose_300.png"}));
    EXPECT_THROW(picturesNamedIn({writeScenario("broken", "{")}), std::runtime_error);
}

TEST_F(Assetgen, APictureIsAFilledMedallionOfItsSize) {
    const QImage image = drawPicture({"gifts", "rose", 150}, *fonts);
    ASSERT_EQ(image.size(), QSize(150, 150));
    // The corner lies outside the round shape and stays clear; column 75, row 20 is on the
    // vertical middle line inside it and must be fully opaque.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(75, 20)), 255);
    // The name is drawn across the middle in white.
    int white = 0;
    // Row 75 is the middle of 150. Only pure white counts, so blended letter edges add nothing.
    for (int x = 20; x < 130; ++x) {
        white += image.pixel(x, 75) == qRgb(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(white, 5);
}
