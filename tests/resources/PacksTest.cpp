// Checks the embedded packs against the configuration and the texture registry.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "resources/ResPack.h"
#include "resources/ResourcesModel.h"

using namespace qx::resources;

namespace {

// Copies by length, not up to a zero byte, so it suits binary members as well as text.
std::string text(std::span<const std::uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

struct Registered {
    std::string atlas;
    int width, height;
};

// By name; a name may stand in several atlases, once in each.
std::multimap<std::string, Registered> registry() {
    // A file that cannot be opened gives an empty registry, not an error, so a caller looping over
    // the result has to check its size first.
    std::ifstream in(std::string(QX_SOURCE_DIR) + "/assets/textures.txt");
    std::multimap<std::string, Registered> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream f(line);
        std::string name, atlas;
        int w = 0, h = 0;
        // Takes four fields separated by white space: name, atlas, width and height. A line that
        // lacks one or has a non-number for a size is passed over, and anything after the fourth
        // is ignored.
        if (f >> name >> atlas >> w >> h)
            out.emplace(name, Registered{atlas, w, h});
    }
    return out;
}

// PNG width and height from the IHDR chunk.
std::pair<int, int> pngSize(std::span<const std::uint8_t> png) {
    // PNG numbers are big-endian: the bytes 0, 0, 4, 0 give 4 << 8 = 1024.
    auto be = [&](size_t at) {
        return int(png[at]) << 24 | int(png[at + 1]) << 16 | int(png[at + 2]) << 8 | int(png[at + 3]);
    };
    // The 8-byte signature and the chunk's 4-byte length and 4-byte type come first, so the width
    // stands at 16 and the height at 20. The span must hold at least 24 bytes.
    return {be(16), be(20)};
}

TEST(Packs, ConfigurationMatchesEveryPackMember) {
    const auto entries = parseResourceConfigs(ResConfig::config);
    // 32 entries for each of the three scales plus 8 shared ones, 104 in all. Adding or dropping
    // an asset means changing the counts here and below.
    ASSERT_EQ(entries.size(), 3u * 32u + 8u);
    for (int scale = 1; scale <= 3; ++scale) {
        const ResPack* pack = packForScale(scale);
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->memberNames().size(), 40u);
        const auto kept = ResourcesModel::filterAssetsVector(entries, patterns::device(scale));
        // The device filter keeps the 32 entries of this scale and 7 of the 8 shared ones. That
        // makes 39, one fewer than the 40 members of the pack.
        EXPECT_EQ(kept.size(), 32u + 7u);
        for (const auto& e : kept) {
            auto bytes = pack->get(e.memberName());
            ASSERT_TRUE(bytes) << e.memberName() << " at " << scale << "x";
            // The configuration states sizes as floating-point numbers. Byte counts this small are
            // held exactly, so plain equality is right.
            EXPECT_EQ(double(bytes->size()), e.size) << e.path;
            EXPECT_EQ(e.name, e.nameWithoutExt + "." + e.ext);
            EXPECT_EQ(e.version, 1551436085906.0);
        }
    }
    // Scales outside 1 to 3 yield a null pack, not the nearest one.
    EXPECT_FALSE(packForScale(4));
    // Locale files are the same bytes in every pack; the preloader locale is packed too.
    for (const char* member : {"Locale_ru$xml", "Preloader_locale$xml"}) {
        ASSERT_TRUE(ResPack1x::get(member));
        EXPECT_EQ(text(*ResPack1x::get(member)), text(*ResPack3x::get(member)));
    }
    // Checks the spelling in the raw text; the parsed value, 1551436085906, is compared for each
    // entry above.
    EXPECT_NE(ResConfig::config.find("\"version\": 1.551436085906E12"), std::string_view::npos);
}

TEST(Packs, EveryRegisteredTextureIsInItsAtlasAtEveryScale) {
    const auto reg = registry();
    // Guards against a registry that was not found or hardly read: the loops below would have
    // nothing to compare and would pass.
    ASSERT_GT(reg.size(), 400u);
    for (int scale = 1; scale <= 3; ++scale) {
        for (const char* atlas : {"main", "lobby", "market", "miniGames"}) {
            auto xml = packForScale(scale)->get(std::string(atlas) + "$xml");
            auto png = packForScale(scale)->get(std::string(atlas) + "$png");
            ASSERT_TRUE(xml && png);
            const auto [pw, ph] = pngSize(*png);
            // A power of two has a single bit set, so clearing the lowest one leaves zero: 1024 &
            // 1023 is 0, while 1000 & 999 is 992.
            EXPECT_EQ(pw & (pw - 1), 0) << "page width is a power of two";
            EXPECT_EQ(ph & (ph - 1), 0);
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_buffer(xml->data(), xml->size()));
            // Indexed by name once per atlas, so that each registered texture is a lookup and not
            // a walk through the XML. The nodes refer into doc, which must stay alive while they
            // are used.
            std::map<std::string, pugi::xml_node> regions;
            for (auto node : doc.child("TextureAtlas").children("SubTexture"))
                regions[node.attribute("name").value()] = node;
            for (const auto& [name, r] : reg) {
                // The registry covers all atlases, and a name may belong to several, so each pass
                // picks out its own entries.
                if (r.atlas != atlas)
                    continue;
                auto it = regions.find(name);
                ASSERT_NE(it, regions.end()) << name << " missing from " << atlas << " at " << scale << "x";
                // The registry gives sizes at scale 1; a texture 50 wide must take 150 pixels in
                // the 3x atlas, without rounding.
                EXPECT_EQ(it->second.attribute("width").as_int(), r.width * scale) << name;
                EXPECT_EQ(it->second.attribute("height").as_int(), r.height * scale) << name;
                // The region must also end inside the page: position plus size may equal the page
                // size but not pass it.
                EXPECT_LE(it->second.attribute("x").as_int() + r.width * scale, pw);
                EXPECT_LE(it->second.attribute("y").as_int() + r.height * scale, ph);
            }
        }
    }
}

TEST(Packs, EveryBitmapFontParsesAndCoversItsCharacters) {
    const std::vector<std::string> fonts = {"digitawExtended",
                                            "gotham_bold_italic",
                                            "gotham_bold_italic_gold",
                                            "gotham_bold_italic_silver",
                                            "myriad_pro_bold",
                                            "myriad_pro_bold_condense_shadow",
                                            "myriad_pro_convex_gold",
                                            "myriad_pro_semibold",
                                            "myriad_pro_semibold_gold",
                                            "myriad_pro_semibold_gold_shadow",
                                            "myriad_pro_semibold_silver",
                                            "superGiantNumbers"};
    // A sample, not the full alphabets: the ends of the Latin and Russian ranges, the Russian and
    // Turkish letters that lie outside the plain runs, punctuation, and the card suits.
    std::u32string text =
        U" AZaz09.,!?%"
        U"\u00D7\u2116\u2660\u2665\u2666\u2663\u0401\u0410\u042F\u0430\u044F\u0451\u011E\u011F\u0130\u0131"
        U"\u015E\u015F\u00C7\u00E7\u00D6\u00F6\u00DC\u00FC";
    const std::u32string digits = U"0123456789.,K";
    for (int scale = 1; scale <= 3; ++scale)
        for (const auto& font : fonts) {
            auto fnt = packForScale(scale)->get(font + "$fnt");
            auto png = packForScale(scale)->get(font + "$png");
            ASSERT_TRUE(fnt && png) << font;
            // The leading :: is needed because the local string named text hides the function.
            const std::string desc = ::text(*fnt);
            // The space in front makes each key match as a whole word. It is also part of the 8
            // characters skipped below before the number is read; stoi stops at the next space.
            const auto w = desc.find(" scaleW="), h = desc.find(" scaleH=");
            ASSERT_TRUE(w != std::string::npos && h != std::string::npos &&
                        desc.find(" pages=1 ") != std::string::npos)
                << font;
            // The descriptor's page size must equal that of the real PNG, as glyph positions are
            // given in pixels of that page.
            EXPECT_EQ(std::stoi(desc.substr(w + 8)), pngSize(*png).first);
            EXPECT_EQ(std::stoi(desc.substr(h + 8)), pngSize(*png).second);
            EXPECT_NE(desc.find("file=\"" + font + ".png\""), std::string::npos);
            std::set<unsigned> ids;
            std::istringstream lines(desc);
            // Collects the ids from lines that begin with "char id=", 8 characters long. The
            // "chars count=" line differs at the fifth character and is not taken.
            for (std::string line; std::getline(lines, line);)
                if (line.rfind("char id=", 0) == 0)
                    ids.insert(unsigned(std::stoul(line.substr(8))));
            // These two fonts need only digits, the point, the comma and K; the general sample
            // would fail on them.
            const bool numbers = font == "digitawExtended" || font == "superGiantNumbers";
            for (char32_t c : numbers ? digits : text)
                EXPECT_TRUE(ids.count(unsigned(c))) << font << " lacks U+" << std::hex << unsigned(c);
        }
}

TEST(Packs, EverySoundAndTheLayoutsAreEmbedded) {
    const char* sounds[] = {"Sound_Bonus",
                            "Sound_Check",
                            "Sound_ChipFall",
                            "Sound_ChipsMoving",
                            "Sound_ChipsPut",
                            "Sound_Click",
                            "Sound_DealCardMove",
                            "Sound_Discard",
                            "Sound_JackpotMoveRoll",
                            "Sound_JackpotPushLever",
                            "Sound_JackpotPushSpin",
                            "Sound_JackpotWin",
                            "Sound_Market",
                            "Sound_Notification",
                            "Sound_OpenCards",
                            "Sound_TikTak",
                            "Sound_Tourney",
                            "Sound_Turn",
                            "Sound_TurnWPC",
                            "Sound_WheelSpin",
                            "Sound_WheelWin",
                            "Sound_Win",
                            "Sound_Music"};
    for (const char* s : sounds) {
        auto wav = ResEmbedded::get(std::string(s) + "$wav");
        ASSERT_TRUE(wav) << s;
        // A usual PCM header takes 44 bytes, so a longer file has something after it. The check
        // also makes the slices below valid.
        ASSERT_GT(wav->size(), 44u);
        // A RIFF file opens with its tag, then a 4-byte size that is not compared, then the form
        // type and the first chunk's name, which together fill bytes 8 to 15.
        EXPECT_EQ(text(wav->subspan(0, 4)), "RIFF");
        EXPECT_EQ(text(wav->subspan(8, 8)), "WAVEfmt ");
    }
    EXPECT_TRUE(ResEmbedded::get("table_layouts$json"));
}

// Every literal texture name in the views' code must be registered, so the two never drift apart.
TEST(Packs, TextureNamesQuotedInTheCodeAreRegistered) {
    const auto reg = registry();
    // Each pattern ends with the opening quote, so calls that pass a variable are not matched and
    // the name begins right after the pattern. A new texture helper must be added here to be
    // covered.
    const char* calls[] = {"getTexture(\"",
                           "getScale9Image(\"",
                           "getScale3LayoutGroup(\"",
                           "getTiledImage(\"",
                           "getScaleRectFromTexture(\"",
                           "getDefaultHorizontalScale3GridTexture(\"",
                           "getLeftPartHorizontalScale3GridTexture(\"",
                           "getBackGroundItemImage(\""};
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(std::string(QX_SOURCE_DIR) + "/src")) {
        if (!file.is_regular_file())
            continue;
        const auto ext = file.path().extension();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream in(file.path());
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string code = buf.str();
        // The search works on raw text, so calls quoted in comments count too. Resuming one
        // character on finds every occurrence in the file.
        for (const char* call : calls)
            for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                const size_t start = at + std::strlen(call), end = code.find('"', start);
                const std::string name = code.substr(start, end - start);
                // Only spaces are skipped, so the + of a composed name must stand on the same line
                // as the closing quote for the name to count as a beginning.
                const size_t next = code.find_first_not_of(' ', end + 1);
                if (next != std::string::npos && code[next] == '+') {
                    // The start of a composed name: some registered name must begin with it.
                    const auto it = reg.lower_bound(name);
                    // Names sort so that those sharing a beginning stand together, and lower_bound
                    // gives the first name not less than it. For "card_" that is the first name
                    // starting with "card_" if there is one, so one comparison settles it.
                    EXPECT_TRUE(it != reg.end() && it->first.compare(0, name.size(), name) == 0)
                        << name << "… quoted in " << file.path() << " starts no name in assets/textures.txt";
                    continue;
                }
                EXPECT_TRUE(reg.count(name))
                    << name << " quoted in " << file.path() << " is not in assets/textures.txt";
            }
    }
}

}  // namespace
