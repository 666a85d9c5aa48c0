#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/Texture.h"

namespace qx::scene {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

// A font of pictures, read from the BMFont text format (info, common, page, char,
// kerning lines). Metrics are in stage units of the page textures.
class BitmapFont {
public:
    struct Glyph {
        char32_t id = 0;
        std::shared_ptr<Texture> texture;  // nullptr for glyphs without pixels (space)
        double xOffset = 0, yOffset = 0, xAdvance = 0;
    };
    struct LayoutOptions {
        double fontSize = NAN;  // NaN: the font's own size
        double width = 0;       // 0: no box across (no wrapping, no alignment box)
        double height = 0;      // 0: no box down
        HAlign hAlign = HAlign::Left;
        VAlign vAlign = VAlign::Top;
        bool wordWrap = false;
        double letterSpacing = 0;  // added between letters, in stage units
        double leading = 0;        // added between lines, in stage units
        bool kerning = true;       // the font's kerning pairs apply
    };
    struct PlacedGlyph {
        const Glyph* glyph;
        double x, y;  // top left of the glyph's picture
        double scale;
    };
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        double textWidth = 0, textHeight = 0;
        int lines = 0;
    };

    // Page files are given to the loader by the name the description uses. Throws TextureError.
    static std::shared_ptr<BitmapFont> parse(
        std::string_view description,
        const std::function<std::shared_ptr<Texture>(const std::string&)>& pageLoader);
    // Pages are read from the description's folder.
    static std::shared_ptr<BitmapFont> fromFile(const std::string& path, double scale = 1);
    // A one-page font whose page is already a texture (an atlas region, say).
    static std::shared_ptr<BitmapFont> fromText(std::string_view description, std::shared_ptr<Texture> page);

    const std::string& name() const { return name_; }
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    double baseline() const { return base_; }
    const Glyph* glyph(char32_t id) const;
    double kerning(char32_t first, char32_t second) const;

    Layout layout(std::string_view text, const LayoutOptions& options) const;
    // The textures the glyphs are regions of, in page order.
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    std::string name_;
    double size_ = 0, lineHeight_ = 0, base_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> kerning_;
    std::vector<std::shared_ptr<Texture>> pages_;
};

}  // namespace qx::scene
