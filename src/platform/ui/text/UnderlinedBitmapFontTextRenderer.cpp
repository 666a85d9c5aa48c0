/*
 * Adds a line node under a bitmap-font text and attaches or detaches it as the text gains or loses
 * visible characters. The node is either owned by line_ while hidden or is a child pointed to by
 * lineShown_, not both; the setter and draw() move it between the two.
 */
#include "platform/ui/text/UnderlinedBitmapFontTextRenderer.h"

#include <algorithm>

namespace qx::ui {

namespace {

bool isTextValid(const std::string& text) {
    // The unsigned char matters: isspace is undefined for the negative values that UTF-8 bytes
    // have where char is signed. Empty text gives false.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

}  // namespace

UnderlinedBitmapFontTextRenderer::UnderlinedBitmapFontTextRenderer() = default;

const StyleSlot& UnderlinedBitmapFontTextRenderer::classStyleSlot() {
    static const StyleSlot slot{"UnderlinedBitmapFontTextRenderer",
                                &BitmapFontTextRenderer::classStyleSlot()};
    return slot;
}

std::unique_ptr<scene::Node> UnderlinedBitmapFontTextRenderer::setLineDisplayObject(
    std::unique_ptr<scene::Node> line) {
    // The rejected line is destroyed with the parameter, so nullptr here does not mean there was
    // no earlier line.
    if (styleRestricted("lineDisplayObject")) {
        return nullptr;  // the theme's line goes
    }
    std::unique_ptr<scene::Node> old;
    if (lineShown_) {
        old = removeChild(*lineShown_);
        lineShown_ = nullptr;
    } else {
        old = std::move(line_);
    }
    // The new line waits here until the next draw attaches it, if the text calls for one.
    line_ = std::move(line);
    markStale(Aspect::Styles);
    return old;
}

void UnderlinedBitmapFontTextRenderer::setLineHeight(double h) {
    // NaN never equals itself, so two NaN heights need their own test to count as unchanged.
    if (styleRestricted("lineHeight") || h == lineHeight_ || (std::isnan(h) && std::isnan(lineHeight_))) {
        return;
    }
    lineHeight_ = h;
    markStale(Aspect::Styles);
}

void UnderlinedBitmapFontTextRenderer::draw() {
    // Read before the base draw, so it tells what called for this draw.
    const bool relayout = isStale(Aspect::Data | Aspect::Styles | Aspect::State | Aspect::Size);
    BitmapFontTextRenderer::draw();
    if (!relayout) {
        return;
    }
    const bool show = isTextValid(text());
    if (show && line_) {
        lineShown_ = &addChild(std::move(line_));
    } else if (!show && lineShown_) {
        line_ = removeChild(*lineShown_);
        lineShown_ = nullptr;
    }
    if (lineShown_) {
        if (!std::isnan(lineHeight_)) {
            lineShown_->setHeight(lineHeight_);
        }
        lineShown_->setWidth(actualWidth());
        // The line starts where the box ends: at y 20 for a text 20 high, outside the measured
        // size.
        lineShown_->setPosition(0, actualHeight());
    }
}

}  // namespace qx::ui
