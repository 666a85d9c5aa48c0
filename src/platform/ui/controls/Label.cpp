/*
 * Shows a text through a renderer child, inside padding and over an optional skin. The setters
 * store values and mark an aspect stale; draw() then makes the renderer if needed, feeds it the
 * text and format, measures it, and lays it out again at the label's final size.
 */
#include "platform/ui/controls/Label.h"

#include "platform/ui/text/BitmapFontTextRenderer.h"

namespace qx::ui {

Label::Label() = default;
Label::~Label() = default;

const StyleSlot& Label::classStyleSlot() {
    static const StyleSlot slot{"Label"};
    return slot;
}

void Label::setText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    markStale(Aspect::Data);
}

void Label::setTextRendererFactory(TextRendererFactory factory) {
    if (styleRestricted("textRendererFactory")) {
        return;
    }
    // Not compared with the old factory, so a call leads to a new renderer at the next draw.
    factory_ = std::move(factory);
    markStale(Aspect::TextRenderer);
}

void Label::setTextFormat(TextFormatPtr format) {
    if (styleRestricted("textFormat") || format == format_) {
        return;
    }
    format_ = std::move(format);
    markStale(Aspect::Styles);
}

void Label::setWordWrap(bool wrap) {
    if (styleRestricted("wordWrap") || wrap == wordWrap_) {
        return;
    }
    wordWrap_ = wrap;
    markStale(Aspect::Styles);
}

void Label::setBackgroundSkin(std::unique_ptr<scene::Node> skin) {
    if (styleRestricted("backgroundSkin")) {
        return;
    }
    background_ = replaceSkin(background_, std::move(skin));
    // Measured now, because draw() stretches the skin to the label; reading it later would keep
    // the label from shrinking again.
    if (background_) {
        backgroundWidth_ = background_->width();
        backgroundHeight_ = background_->height();
    }
    markStale(Aspect::Skin);
}

double Label::baseline() const {
    return renderer_ ? paddingTop() + renderer_->baseline() : 0;
}

void Label::makeRenderer() {
    if (renderer_) {
        removeChild(*renderer_);
        renderer_ = nullptr;
    }
    std::unique_ptr<TextRenderer> r = factory_ ? factory_() : std::make_unique<BitmapFontTextRenderer>();
    // A factory may return null; the label then has no renderer, its baseline is 0 and draw() asks
    // the factory again next time.
    if (r) {
        renderer_ = &addChild(std::move(r));
    }
}

void Label::draw() {
    if (isStale(Aspect::TextRenderer) || (!renderer_ && factory_)) {
        makeRenderer();
    }
    const double padX = paddingLeft() + paddingRight(), padY = paddingTop() + paddingBottom();
    double textW = 0, textH = 0;
    if (renderer_) {
        renderer_->setText(text_);
        if (format_) {
            renderer_->setTextFormat(format_);
        }
        renderer_->setWordWrap(wordWrap_);
        renderer_->setMaxWidth(std::isinf(explicitMaxWidth()) ? INFINITY : explicitMaxWidth() - padX);
        renderer_->setWidth(needsWidth() ? NAN : explicitWidth() - padX);
        if (!needsHeight()) {
            renderer_->setHeight(explicitHeight() - padY);  // else the renderer's own (a factory may set one)
        }
        renderer_->validate();
        textW = renderer_->actualWidth();
        textH = renderer_->actualHeight();
    }
    double w = textW + padX, h = textH + padY;
    if (background_) {
        // Text 80 x 20 with padding 5 on each side and a 120 x 24 skin gives max(90, 120) x
        // max(30, 24) = 120 x 30; the renderer below then gets a width of 110.
        w = std::max(w, backgroundWidth_);
        h = std::max(h, backgroundHeight_);
    }
    saveMeasurements(w, h);
    if (renderer_) {
        renderer_->setPosition(paddingLeft(), paddingTop());
        renderer_->setWidth(std::max(0.0, actualWidth() - padX));
        // The height measured above is kept unless the label has an explicit height or more room
        // than the text needs.
        if (!needsHeight() || actualHeight() - padY > renderer_->actualHeight()) {
            renderer_->setHeight(std::max(0.0, actualHeight() - padY));
        }
        renderer_->validate();
    }
    if (background_) {
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
}

}  // namespace qx::ui
