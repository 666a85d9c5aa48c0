// Reads an arbitrary BMFont text description over one page and lays out text
// with it. A description may be refused with TextureError; nothing may crash,
// leak or throw anything else, and a layout places only glyphs that have pixels,
// on the lines it counts.
//
// Input: two bytes, the description, a line holding only "--", the text.
//   0 options: bit 0 word wrap, bits 1-2 across (left, center, right), bits 3-4
//     down (top, center, bottom), bit 5 a font size of 24, bit 6 a page of scale 2,
//     bit 7 letter spacing and leading of 1.5
//   1 bits 0-6 half the width (and the height) of the box, 0 is none; bit 7 the
//     page is a region of a larger picture (as a font drawn into an atlas)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/scene/BitmapFont.h"
#include "platform/scene/Texture.h"

using namespace qx::scene;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::uint8_t mode = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t split = input.find("\n--\n");
    const std::string_view description = input.substr(0, split);
    const std::string_view text = split == std::string_view::npos ? "AV Wa\nfi" : input.substr(split + 4);

    static const auto page1 = Texture::solid(128, 128, Color::rgb(0xffffff), 1);
    static const auto page2 = Texture::solid(128, 128, Color::rgb(0xffffff), 2);
    static const auto inAtlas =
        Texture::region(Texture::solid(256, 256, Color::rgb(0xffffff), 1), {64, 64, 128, 128});
    const auto& page = (data[1] & 128) ? inAtlas : (mode & 64) ? page2 : page1;
    std::shared_ptr<BitmapFont> font;
    try {
        font = BitmapFont::fromText(description, page);
    } catch (const TextureError&) {
        return 0;
    }

    BitmapFont::LayoutOptions options;
    options.wordWrap = (mode & 1) != 0;
    options.hAlign = static_cast<HAlign>(std::min((mode >> 1) & 3, 2));
    options.vAlign = static_cast<VAlign>(std::min((mode >> 3) & 3, 2));
    if (mode & 32) {
        options.fontSize = 24;
    }
    if (mode & 128) {
        options.letterSpacing = 1.5;
        options.leading = 1.5;
    }
    options.width = (data[1] & 127) * 2;
    options.height = options.width;
    const BitmapFont::Layout layout = font->layout(text, options);
    if (layout.lines < 1 || layout.glyphs.size() > text.size()) {
        std::abort();
    }
    for (const auto& placed : layout.glyphs) {
        if (placed.glyph == nullptr || !placed.glyph->texture) {
            std::abort();
        }
    }
    return 0;
}
