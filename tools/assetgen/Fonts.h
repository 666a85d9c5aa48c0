#pragma once

#include <QImage>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qx::assetgen {

struct BitmapFontSpec {
    std::string name;
    std::string file;   // below /usr/share/fonts/truetype/
    int size = 14;      // native size in stage units
    std::string style;  // plain, gold, silver, shadow, convex, gold_shadow
    bool numbersOnly = false;
};

const std::vector<BitmapFontSpec>& bitmapFonts();
// The vector fonts packed into the application: member name, file below /usr/share/fonts/truetype/.
const std::vector<std::pair<std::string, std::string>>& vectorFonts();
// The characters a text font must hold: Latin with the Turkish letters, Cyrillic, digits and the
// symbols the texts use. Number fonts hold digits and number punctuation only.
std::vector<char32_t> fontCharacters(bool numbersOnly);

struct BakedFont {
    std::string fnt;  // BMFont text descriptor
    QImage page;
};

BakedFont bakeFont(const BitmapFontSpec& spec, int scale);

// The BMFont descriptor read back the way the scene reads it, for the samples and the checks.
struct FntGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
};
struct FntMetrics {
    int lineHeight = 0;
    int base = 0;
    std::map<char32_t, FntGlyph> glyphs;
};
FntMetrics parseFnt(const std::string& fnt);  // throws on a line it cannot read

// Lines of text set with the font's own metrics (pen + xoffset, line top + yoffset), with a faint
// baseline under each line, above the glyph page: what a player would see, and the page itself.
QImage fontSample(const BitmapFontSpec& spec, const BakedFont& font);

}  // namespace qx::assetgen
