/*
 * Paints one block per character into a single-row page, writes a matching BMFont text description
 * and parses the two into a font whose widths can be worked out by hand.
 */
#pragma once

// A monospaced font of solid blocks for layout tests: every glyph advances 6 units
// (the ellipsis too), draws a 4 x 7 block, and the line is 10 high.

#include <memory>
#include <sstream>
#include <string>

#include "platform/scene/Bitmap.h"
#include "platform/scene/BitmapFont.h"
#include "platform/scene/Texture.h"

namespace qx::ui::testing {

inline std::shared_ptr<scene::BitmapFont> blockFont(double size = 10) {
    std::u32string chars;
    for (char32_t c = 33; c <= 126; ++c) {
        chars += c;
    }
    // With the 94 characters above, these three make 97 cells, a page 582 pixels wide.
    chars += U"\u2026\u042F\u044F";
    constexpr int cell = 6;
    scene::Bitmap page(cell * static_cast<int>(chars.size()), 8);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 4; ++x) {
                page.setPixel(static_cast<int>(i) * cell + x, y, scene::Color::white());
            }
        }
    }
    std::ostringstream fnt;
    fnt << "info face=\"Blocks\" size=" << size << "\n";
    fnt << "common lineHeight=10 base=8 scaleW=" << page.width() << " scaleH=8 pages=1\n";
    fnt << "page id=0 file=\"blocks.png\"\n";
    // The space has no cell in the page, only an advance.
    fnt << "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0\n";
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // The glyph's index gives its x: 'A' is at index 32, so at 192.
        fnt << "char id=" << static_cast<unsigned>(chars[i]) << " x=" << i * cell
            << " y=0 width=4 height=7 xoffset=1 yoffset=1 xadvance=6 page=0\n";
    }
    // The pair AV measures 6 + 6 - 2 = 10 instead of 12.
    fnt << "kerning first=65 second=86 amount=-2\n";
    return scene::BitmapFont::fromText(fnt.str(), scene::Texture::fromBitmap(page));
}

}  // namespace qx::ui::testing
