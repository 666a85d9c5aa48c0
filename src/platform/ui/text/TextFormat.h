#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "platform/scene/BitmapFont.h"
#include "platform/scene/Geometry.h"

namespace qx::ui {

// How a text is drawn: a bitmap font (its glyphs tinted by colour; white keeps their
// own colours) or a vector font family. Formats are built once and shared by every
// renderer that uses them (TextFormatPtr); a style that needs another value makes its
// own copy (copy()), so no control changes the look of another.
struct TextFormat {
    enum class Kind { Bitmap, Vector };

    Kind kind = Kind::Bitmap;
    std::shared_ptr<scene::BitmapFont> font;  // Bitmap
    std::string fontFamily;                   // Vector
    double size = NAN;                        // NaN: the bitmap font's own size
    scene::Color color = scene::Color::white();
    scene::HAlign align = scene::HAlign::Left;
    scene::VAlign verticalAlign = scene::VAlign::Top;
    double letterSpacing = 0;
    double leading = 0;
    bool kerning = true;
    bool bold = false;
    bool italic = false;

    // Throws std::invalid_argument (the toolkit's message) when font is null.
    static std::shared_ptr<const TextFormat> bitmap(std::shared_ptr<scene::BitmapFont> font,
                                                    double size = NAN,
                                                    scene::Color color = scene::Color::white(),
                                                    scene::HAlign align = scene::HAlign::Left);
    static std::shared_ptr<const TextFormat> vector(std::string family, double size,
                                                    scene::Color color = scene::Color::white(),
                                                    scene::HAlign align = scene::HAlign::Left);
    // A copy of its own, to change.
    std::shared_ptr<TextFormat> copy() const { return std::make_shared<TextFormat>(*this); }
    // The size text is drawn at (the font's own when size is NaN).
    double effectiveSize() const;
};

using TextFormatPtr = std::shared_ptr<const TextFormat>;

// The message of a bitmap format made without a font.
inline constexpr const char* kNoBitmapFontMessage =
    "A bitmap font must be registered before it can be used in a text format.";

}  // namespace qx::ui
