/*
 * Draws small textures and a bitmap font pixel by pixel, as known input for scene tests. Each
 * function fills a Bitmap and turns it into a Texture; blockFont also writes a matching
 * description in the BMFont text format and builds the font from both. The glyph positions in that
 * text must agree with where the dots are drawn, so both are computed from the same cell size.
 */
#pragma once

// Textures and a bitmap font the scene tests draw themselves, so no art is needed.

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/Bitmap.h"
#include "platform/scene/BitmapFont.h"
#include "platform/scene/Texture.h"

namespace qx::scene::testing {

// Four coloured quarters with a one-pixel dark frame: shows orientation and stretching.
inline std::shared_ptr<Texture> quartersTexture(int size = 32, double scale = 1) {
    Bitmap b(size, size);
    const Color colors[4] = {Color::rgb(0xE53935), Color::rgb(0x43A047), Color::rgb(0x1E88E5),
                             Color::rgb(0xFDD835)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Rows add 2 and columns add 1: with size 32, pixel (20, 5) gives 1 and (5, 20) gives
            // 2. For an odd size the right and lower quarters are one pixel larger.
            const int q = (y >= size / 2 ? 2 : 0) + (x >= size / 2 ? 1 : 0);
            const bool frame = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            b.setPixel(x, y, frame ? Color::rgb(0x212121) : colors[q]);
        }
    }
    return Texture::fromBitmap(b, scale);
}

// A framed panel for nine-slicing: 8-pixel dark corners and borders around a light centre.
inline std::shared_ptr<Texture> panelTexture() {
    Bitmap b(24, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool border = x < 8 || y < 8 || x >= 16 || y >= 16;
            const bool corner = (x < 8 || x >= 16) && (y < 8 || y >= 16);
            // Corner pixels satisfy border as well, so corner has to be tested first. The centre
            // is 8 to 15 each way, giving three equal bands of 8.
            b.setPixel(x, y,
                       corner   ? Color::rgb(0x880E4F)
                       : border ? Color::rgb(0x5E35B1)
                                : Color::rgb(0xFFF9C4));
        }
    }
    return Texture::fromBitmap(b);
}

inline std::shared_ptr<Texture> whiteDiscTexture(int size = 32) {
    Bitmap b(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 measures from the pixel's centre, which keeps the disc symmetric. With
            // size 32, pixel (0, 15) gives 240.5, within 256, and is drawn; (0, 0) gives 480.5 and
            // is left as the bitmap started.
            const double dx = x + 0.5 - r, dy = y + 0.5 - r;
            if (dx * dx + dy * dy <= r * r) {
                b.setPixel(x, y, Color::white());
            }
        }
    }
    return Texture::fromBitmap(b);
}

// A blocky 5x7 font, two pixels per dot, white; letters of the tests only.
inline std::shared_ptr<BitmapFont> blockFont() {
    // Each glyph needs seven strings of five characters, because the loops below index them
    // without bounds checks.
    static const std::map<char, std::vector<std::string>> glyphs = {
        {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
        {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
        {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
        {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
        {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
        {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
        {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
        {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    };
    // A cell is 12 by 16: 10 by 14 pixels of dots and a one-pixel margin on each side, which
    // separates neighbouring glyphs. Twelve glyphs make the page 144 wide.
    constexpr int dot = 2, cellW = 5 * dot + 2, cellH = 7 * dot + 2;
    Bitmap page(cellW * static_cast<int>(glyphs.size()), cellH);
    std::ostringstream fnt;
    fnt << "info face=\"Block\" size=18 bold=0\n";
    fnt << "common lineHeight=18 base=14 scaleW=" << page.width() << " scaleH=" << page.height()
        << " pages=1\n";
    fnt << "page id=0 file=\"block.png\"\n";
    // One more than the table holds, for the space, which has no pixels and only an advance of 8.
    fnt << "chars count=" << glyphs.size() + 1 << "\n";
    fnt << "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n";
    int index = 0;
    for (const auto& [ch, rows] : glyphs) {
        // The map iterates in key order, so 'A' gets cell 0 and 'D' cell 1, at x = 12.
        const int ox = index * cellW;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#') {
                    for (int dy = 0; dy < dot; ++dy) {
                        for (int dx = 0; dx < dot; ++dx) {
                            // The 1 added each way skips the margin: the top left dot of 'D'
                            // covers x 13 to 14 and y 1 to 2.
                            page.setPixel(ox + 1 + c * dot + dx, 1 + r * dot + dy, Color::white());
                        }
                    }
                }
            }
        }
        // The rectangle includes the margin, so xoffset=-1 shifts it back and the dots begin at
        // the pen. The advance of 12 is 10 pixels of dots and a gap of 2.
        fnt << "char id=" << int(ch) << " x=" << ox << " y=0 width=" << cellW << " height=" << cellH
            << " xoffset=-1 yoffset=1 xadvance=12 page=0 chnl=15\n";
        ++index;
    }
    fnt << "kernings count=1\nkerning first=65 second=86 amount=-2\n";
    return BitmapFont::fromText(fnt.str(), Texture::fromBitmap(page));
}

}  // namespace qx::scene::testing
