#pragma once

#include <QImage>
#include <string>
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
// The characters a text font must hold: Latin with the Turkish letters, Cyrillic, digits and the
// symbols the texts use. Number fonts hold digits and number punctuation only.
std::vector<char32_t> fontCharacters(bool numbersOnly);

struct BakedFont {
    std::string fnt;  // BMFont text descriptor
    QImage page;
};

BakedFont bakeFont(const BitmapFontSpec& spec, int scale);

}  // namespace qx::assetgen
