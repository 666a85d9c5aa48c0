/*
 * Holds a text and its style, and works out the glyph layout only when someone asks for it. Each
 * setter that finds a real difference goes through changed(), which raises the version. layout()
 * compares that version with the one it last built for, so several changes in a row cost one new
 * layout. Both bounds methods read the same cached layout.
 */
#include "platform/scene/BitmapText.h"

namespace qx::scene {

BitmapText::BitmapText(std::shared_ptr<BitmapFont> font, std::string text)
    : font_(std::move(font)), text_(std::move(text)) {}

void BitmapText::changed() {
    ++version_;
    invalidate();
}

void BitmapText::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        changed();
    }
}

void BitmapText::setFont(std::shared_ptr<BitmapFont> font) {
    if (font != font_) {
        font_ = std::move(font);
        changed();
    }
}

// With NaN stored, the answer follows the current font. Without a font the NaN itself comes back.
double BitmapText::fontSize() const {
    return std::isnan(options_.fontSize) && font_ ? font_->size() : options_.fontSize;
}

void BitmapText::setFontSize(double size) {
    // NaN never equals NaN, so without the second test setting NaN twice would count as a change.
    if (!(size == options_.fontSize || (std::isnan(size) && std::isnan(options_.fontSize)))) {
        options_.fontSize = size;
        changed();
    }
}

void BitmapText::setColor(Color c) {
    if (c != color_) {
        color_ = c;
        changed();
    }
}

void BitmapText::setAlign(HAlign h, VAlign v) {
    if (h != options_.hAlign || v != options_.vAlign) {
        options_.hAlign = h;
        options_.vAlign = v;
        changed();
    }
}

void BitmapText::setWordWrap(bool wrap) {
    if (wrap != options_.wordWrap) {
        options_.wordWrap = wrap;
        changed();
    }
}

void BitmapText::setLetterSpacing(double spacing) {
    if (spacing != options_.letterSpacing) {
        options_.letterSpacing = spacing;
        changed();
    }
}

void BitmapText::setLeading(double leading) {
    if (leading != options_.leading) {
        options_.leading = leading;
        changed();
    }
}

void BitmapText::setKerning(bool kerning) {
    if (kerning != options_.kerning) {
        options_.kerning = kerning;
        changed();
    }
}

void BitmapText::setBoxSize(double w, double h) {
    if (w != options_.width || h != options_.height) {
        // A negative size becomes 0, which means no box on that axis.
        options_.width = std::max(0.0, w);
        options_.height = std::max(0.0, h);
        changed();
    }
}

void BitmapText::setWidth(double w) {
    // The box is in local units, so the scale is divided out: 200 at a scaleX of -2 gives a box of
    // 100. A scale of 0 can't be divided by, and w is then taken as it is.
    setBoxSize(scaleX() != 0 ? w / std::abs(scaleX()) : w, options_.height);
}
void BitmapText::setHeight(double h) {
    setBoxSize(options_.width, scaleY() != 0 ? h / std::abs(scaleY()) : h);
}

const BitmapFont::Layout& BitmapText::layout() const {
    // The versions start at 1 and 0, so the first call builds a layout.
    if (layoutVersion_ != version_) {
        layout_ = font_ ? font_->layout(text_, options_) : BitmapFont::Layout{};
        layoutVersion_ = version_;
    }
    return layout_;
}

Rect BitmapText::localBounds() const {
    const auto& l = layout();
    // Each axis chooses for itself: a box of 100 by 0 is 100 wide and as high as the text.
    return {0, 0, options_.width > 0 ? options_.width : l.textWidth,
            options_.height > 0 ? options_.height : l.textHeight};
}

Rect BitmapText::inkBounds() const {
    Rect ink = localBounds();
    for (const auto& g : layout().glyphs) {
        const auto& t = *g.glyph->texture;
        ink = ink.united({g.x, g.y, t.width() * g.scale, t.height() * g.scale});
    }
    return ink;
}

}  // namespace qx::scene
