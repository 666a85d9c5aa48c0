#pragma once

#include <memory>
#include <string>

#include "platform/scene/BitmapFont.h"
#include "platform/scene/Node.h"

namespace qx::scene {

// Text drawn from a bitmap font. Without a box (width/height 0) the node is as
// large as its text; with one, the text is aligned (and wrapped) inside it.
class BitmapText : public Node {
public:
    explicit BitmapText(std::shared_ptr<BitmapFont> font, std::string text = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::shared_ptr<BitmapFont>& font() const { return font_; }
    void setFont(std::shared_ptr<BitmapFont> font);
    double fontSize() const;
    void setFontSize(double size);  // NaN: the font's own
    Color color() const { return color_; }
    void setColor(Color c);
    void setAlign(HAlign h, VAlign v = VAlign::Top);
    HAlign hAlign() const { return options_.hAlign; }
    VAlign vAlign() const { return options_.vAlign; }
    void setWordWrap(bool wrap);
    bool wordWrap() const { return options_.wordWrap; }
    void setLetterSpacing(double spacing);
    void setLeading(double leading);
    void setKerning(bool kerning);
    bool kerning() const { return options_.kerning; }
    void setBoxSize(double w, double h);
    double boxWidth() const { return options_.width; }
    double boxHeight() const { return options_.height; }
    void setWidth(double w) override;
    void setHeight(double h) override;

    const BitmapFont::Layout& layout() const;
    // Bumped by every change of what the text looks like.
    std::uint64_t contentVersion() const { return version_; }
    Rect localBounds() const override;
    // The box and every glyph: descenders and wide glyphs may pass the box and are still drawn.
    Rect inkBounds() const;

private:
    void changed();
    std::shared_ptr<BitmapFont> font_;
    std::string text_;
    Color color_ = Color::white();
    BitmapFont::LayoutOptions options_;
    std::uint64_t version_ = 1;
    mutable std::uint64_t layoutVersion_ = 0;
    mutable BitmapFont::Layout layout_;
};

}  // namespace qx::scene
