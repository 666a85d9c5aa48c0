/*
 * Holds the text, format, wrap and state that concrete renderers draw from. Setters only mark an
 * aspect stale; draw() then measures through measureText(), saves the size and passes the actual
 * size to layoutText().
 */
#include "platform/ui/text/TextRenderer.h"

namespace qx::ui {

const StyleSlot& TextRenderer::classStyleSlot() {
    static const StyleSlot slot{"TextRenderer"};
    return slot;
}

void TextRenderer::setText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    markStale(Aspect::Data);
}

void TextRenderer::setTextFormat(TextFormatPtr format) {
    // The restriction check runs first, even when the format is unchanged.
    if (styleRestricted("textFormat") || format == format_) {
        return;
    }
    format_ = std::move(format);
    markStale(Aspect::Styles);
}

void TextRenderer::setWordWrap(bool wrap) {
    if (styleRestricted("wordWrap") || wrap == wordWrap_) {
        return;
    }
    wordWrap_ = wrap;
    markStale(Aspect::Styles);
}

void TextRenderer::setState(ButtonState state) {
    if (state != state_) {
        state_ = state;
        markStale(Aspect::State);
    }
}

void TextRenderer::draw() {
    double w = explicitWidth(), h = explicitHeight();
    if (needsWidth() || needsHeight()) {
        // Without an explicit width the maximum width is the limit; an infinite one becomes NaN,
        // which measureText() reads as no limit.
        const double limit = needsWidth() ? explicitMaxWidth() : explicitWidth();
        const scene::Point size = measureText(std::isinf(limit) ? NAN : limit);
        // Only a missing side is taken from the text: with width 100 set and no height, w stays
        // 100 and h is the text's height measured at 100.
        w = needsWidth() ? size.x : w;
        h = needsHeight() ? size.y : h;
    }
    saveMeasurements(w, h, needsMinWidth() ? NAN : explicitMinWidth(), NAN);
    layoutText(actualWidth(), actualHeight());
}

}  // namespace qx::ui
