/*
 * Declares a scene node holding a string, its font settings and an optional box. Sizes are
 * computed on demand from const getters and cached, with a version counter telling whether the
 * cache still fits the settings.
 */
#pragma once

#include <string>

#include "platform/scene/BitmapFont.h"
#include "platform/scene/Node.h"

namespace qx::scene {

// Text in a system font, rasterised by the renderer once per change. Needs the
// GUI application (fonts) to measure or draw.
class VectorText : public Node {
public:
    explicit VectorText(std::string text = {}, std::string fontFamily = "DejaVu Sans", double fontSize = 12);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontFamily() const { return family_; }
    void setFontFamily(std::string family);
    double fontSize() const { return size_; }
    void setFontSize(double size);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    bool italic() const { return italic_; }
    void setItalic(bool italic);
    Color color() const { return color_; }
    void setColor(Color c);
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setAlign(HAlign h, VAlign v = VAlign::Top);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    // A side of 0 leaves that axis to the text's own size.
    void setBoxSize(double w, double h);
    void setWidth(double w) override;
    void setHeight(double h) override;

    // The text's own size (without the box).
    double textWidth() const;
    double textHeight() const;
    // Grows with each change made through the setters, so a holder of derived data can compare it
    // to see whether that data is stale.
    std::uint64_t contentVersion() const { return version_; }
    Rect localBounds() const override;

private:
    // Any setter that alters a field below must call this, or the old measurements stay in use.
    void changed();
    void measure() const;
    std::string text_, family_;
    double size_;
    bool bold_ = false, italic_ = false, wordWrap_ = false;
    Color color_ = Color::white();
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    double boxWidth_ = 0, boxHeight_ = 0;
    std::uint64_t version_ = 1;
    // Starts different from version_, so the first query measures.
    mutable std::uint64_t measuredVersion_ = 0;
    // Valid only while measuredVersion_ equals version_; read them through textWidth() and
    // textHeight(), which measure first.
    mutable double textWidth_ = 0, textHeight_ = 0;
};

}  // namespace qx::scene
