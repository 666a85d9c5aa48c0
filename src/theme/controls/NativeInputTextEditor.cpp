/*
 * Keeps a native text field and the editor's own state in step, in both directions. Typing and
 * focus changes in the field flow into the editor through connections made in the constructor, and
 * text set on the editor flows back out. draw() pushes the style, place and visibility to the
 * field, so a change to any of these shows after the next pass. Enter is taken from the field's
 * key events.
 */
#include "theme/controls/NativeInputTextEditor.h"

#include "platform/events/Event.h"
#include "platform/scene/VectorText.h"
#include "theme/popups/ViewEvents.h"

namespace qx::theme {

NativeInputTextEditor::NativeInputTextEditor(sdk::INativeTextInput& layer, runtime::Platform platform)
    : layer_(layer), platform_(platform), field_(layer.createField()) {
    typed_ = field_->textChanged().connect([this] { setText(field_->text()); });
    // Calls the base version, not the override, so that a change reported by the field is not sent
    // back to it.
    focus_ = field_->focusChanged().connect([this](bool focused) { TextEditor::setFocus(focused); });
    // Whoever set the text (the input, a filter listening to it), the field shows it.
    changed_ = changed().connect([this] {
        // Ends the echo: text that was just typed already matches the field, so it is not written
        // back.
        if (field_->text() != text()) {
            field_->setText(text());
        }
    });
    // The field lies over the stage only while the editor is on it.
    field_->setVisible(false);
    // Only asks for a pass; draw() then places the field and makes it visible.
    shown_ = addedToStage().connect([this] { markStale(ui::Aspect::Layout); });
    hidden_ = removedFromStage().connect([this] {
        field_->setVisible(false);
        if (field_->hasFocus()) {
            field_->clearFocus();
        }
    });
}

NativeInputTextEditor::~NativeInputTextEditor() = default;

void NativeInputTextEditor::initialize() {
    field_->setReturnKeyLabel(RETURN_KEY_LABEL);
    keys_ = field_->keyDown().connect([this](sdk::NativeKeyEvent& event) { onKeyDown(event); });
}

void NativeInputTextEditor::onKeyDown(sdk::NativeKeyEvent& event) {
    if (event.keyCode != ENTER_KEY_CODE && event.keyCode != LINE_FEED_KEY_CODE) {
        return;
    }
    // Stops the field from typing a line break. In a multiline editor the event is still sent, but
    // reportEnter() is not called.
    event.preventDefault();
    hideKeyboard();
    events::Event enter(ON_ENTER_KEY, true);
    announce(*this, enter);
    if (!multiline()) {
        reportEnter();
    }
}

void NativeInputTextEditor::hideKeyboard() {
    switch (platform_) {
        case runtime::Platform::Android:
            field_->clearFocus();
            break;
        case runtime::Platform::IOS:
            layer_.focusStage();
            break;
        case runtime::Platform::Desktop:
            break;
    }
}

void NativeInputTextEditor::setFocus(bool focused) {
    // The field is touched only when its focus differs, while the base is told in either case.
    if (focused != field_->hasFocus()) {
        focused ? field_->assignFocus() : field_->clearFocus();
    }
    TextEditor::setFocus(focused);
}

bool NativeInputTextEditor::handleKey(const scene::KeyEvent&) {
    return false;
}

void NativeInputTextEditor::handleText(const std::string&) {}

scene::Point NativeInputTextEditor::measureText(double maxWidth) const {
    // An empty text is measured as one space so that the editor keeps a line's height. The
    // conditional yields a temporary string, which the const reference keeps alive until the
    // function ends.
    const std::string& shown = text().empty() ? std::string(" ") : text();
    scene::VectorText probe(shown, fontFamily(), fontSize());
    // A NaN width means no limit, so nothing is wrapped.
    if (multiline() && !std::isnan(maxWidth)) {
        probe.setWordWrap(true);
        probe.setBoxSize(maxWidth, 0);
    }
    return {probe.textWidth(), probe.textHeight()};
}

void NativeInputTextEditor::draw() {
    sdk::NativeTextStyle style;
    style.color = textColor().toRgb();
    style.fontFamily = fontFamily();
    style.fontSize = fontSize();
    style.centered = textAlign() == scene::HAlign::Center;
    style.multiline = multiline();
    style.autoCorrect = autoCorrection();
    style.displayAsPassword = displayAsPassword();
    style.editable = isEditable();
    style.maxChars = maxChars();
    field_->setStyle(style);
    const scene::Point size = measureText(needsWidth() ? NAN : explicitWidth());
    // Must come before actualWidth() and actualHeight() are read below, so that the view port uses
    // this pass's size.
    saveMeasurements(size.x, size.y);
    const scene::Point origin = localToGlobal({0, 0});
    const scene::Point corner = localToGlobal({actualWidth(), actualHeight()});
    // Both corners are converted to global coordinates so that the stage's scale is included: (10,
    // 20) and (210, 60) give a field of 200x40.
    field_->setViewPort(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
    // A pass may also run off the stage, where the field has to stay hidden.
    field_->setVisible(isOnStage() && visible());
}

}  // namespace qx::theme
