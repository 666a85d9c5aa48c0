#pragma once

#include <memory>

#include "platform/ui/text/BitmapFontTextRenderer.h"

namespace qx::ui {

// A bitmap-font text with a line picture under its box. The line shows only while the
// text is more than white space; it is as wide as the renderer and sits right under it.
class UnderlinedBitmapFontTextRenderer : public BitmapFontTextRenderer {
public:
    UnderlinedBitmapFontTextRenderer();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    scene::Node* lineDisplayObject() const { return line_.get() ? line_.get() : lineShown_; }
    // Stylable. A new line takes the old one out without destroying it (returned).
    std::unique_ptr<scene::Node> setLineDisplayObject(std::unique_ptr<scene::Node> line);
    // NaN: the line keeps its own height. Stylable.
    double lineHeight() const { return lineHeight_; }
    void setLineHeight(double h);

protected:
    void draw() override;

private:
    std::unique_ptr<scene::Node> line_;  // held while not shown
    scene::Node* lineShown_ = nullptr;   // a child while shown
    double lineHeight_ = NAN;
};

}  // namespace qx::ui
