/*
 * Measures and draws text in a vector font. measureText() works on a temporary VectorText, so the
 * displayed node stays untouched until layoutText() copies the format and text to it. With no
 * format the size and baseline are 0 and the node is blanked.
 */
#include "platform/ui/text/VectorTextRenderer.h"

#include <stdexcept>

namespace qx::ui {

VectorTextRenderer::VectorTextRenderer() {
    node_ = &addChild(std::make_unique<scene::VectorText>());
    // Applies to the whole renderer, not just its text node.
    setTouchable(false);
}

const StyleSlot& VectorTextRenderer::classStyleSlot() {
    static const StyleSlot slot{"VectorTextRenderer"};
    return slot;
}

scene::Point VectorTextRenderer::measureText(double maxWidth) const {
    const auto& f = textFormat();
    if (!f) {
        return {0, 0};
    }
    scene::VectorText probe(text(), f->fontFamily, f->effectiveSize());
    probe.setBold(f->bold);
    probe.setItalic(f->italic);
    if (wordWrap() && !std::isnan(maxWidth)) {
        probe.setWordWrap(true);
        probe.setBoxSize(maxWidth, 0);
    }
    // The width is capped at the limit even without wrapping: a text 150 wide measured for 100
    // reports 100. The height is not capped.
    double w = probe.textWidth();
    if (!std::isnan(maxWidth)) {
        w = std::min(w, maxWidth);
    }
    return {w, probe.textHeight()};
}

double VectorTextRenderer::baseline() const {
    // A size of 20 puts the baseline at 18.
    const auto& f = textFormat();
    // Ascent of the usual sans fonts.
    return f ? f->effectiveSize() * 0.9 : 0;
}

void VectorTextRenderer::layoutText(double width, double height) {
    const auto& f = textFormat();
    if (!f) {
        // Clears what an earlier format may have left on the node.
        node_->setText({});
        return;
    }
    // Checked only here: measuring a bitmap format does not throw, laying it out does.
    if (f->kind != TextFormat::Kind::Vector) {
        throw std::invalid_argument("VectorTextRenderer: the text format is not a vector one");
    }
    node_->setFontFamily(f->fontFamily);
    node_->setFontSize(f->effectiveSize());
    node_->setBold(f->bold);
    node_->setItalic(f->italic);
    node_->setColor(f->color);
    node_->setAlign(f->align, f->verticalAlign);
    node_->setWordWrap(wordWrap());
    node_->setText(text());
    node_->setBoxSize(width, height);
}

}  // namespace qx::ui
