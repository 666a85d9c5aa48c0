/*
 * Holds the text of an input and edits it at the end only: there is no cursor or selection here.
 * Key and text events pass the focus and editable checks, then insert() or deleteBackward() builds
 * the new text and hands it to setText(), which marks the control stale and emits changed. Drawing
 * happens later, in TextFieldTextEditor::draw(), which copies the settings and the text, masked
 * for a password, to one vector text node.
 */
#include "platform/ui/text/TextEditor.h"

#include "platform/runtime/Utf8Text.h"
#include "platform/scene/BitmapFont.h"
#include "platform/scene/Quad.h"

namespace qx::ui {

namespace {

// Limits, deletion and password dots count code points, not bytes: "é" in its two-byte form counts
// as one.
std::size_t codePoints(const std::string& s) {
    return scene::decodeUtf8(s).size();
}

}  // namespace

const StyleSlot& TextEditor::classStyleSlot() {
    static const StyleSlot slot{"TextEditor"};
    return slot;
}

// An equal text emits nothing, so a changed handler may set the same text again without a loop.
// The character limit is not applied here but in insert().
void TextEditor::setText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    markStale(Aspect::Data);
    changed_.emit();
}

// Nothing is redrawn: the limit only affects later inserts, and text already held is not cut.
void TextEditor::setMaxChars(int n) {
    maxChars_ = n;
}

void TextEditor::setMultiline(bool m) {
    if (m != multiline_) {
        multiline_ = m;
        markStale(Aspect::Styles);
    }
}

void TextEditor::setDisplayAsPassword(bool p) {
    if (p != password_) {
        password_ = p;
        markStale(Aspect::Styles);
    }
}

void TextEditor::setTextColor(scene::Color c) {
    if (c != color_) {
        color_ = c;
        markStale(Aspect::Styles);
    }
}

void TextEditor::setFontFamily(std::string f) {
    if (f != family_) {
        family_ = std::move(f);
        markStale(Aspect::Styles);
    }
}

void TextEditor::setFontSize(double s) {
    if (s != fontSize_) {
        fontSize_ = s;
        markStale(Aspect::Styles);
    }
}

void TextEditor::setTextAlign(scene::HAlign a) {
    if (a != align_) {
        align_ = a;
        markStale(Aspect::Styles);
    }
}

void TextEditor::setFocus(bool focused) {
    if (focused == focused_) {
        return;
    }
    // The new state is stored before the signal, so handlers already see it in hasFocus().
    focused_ = focused;
    markStale(Aspect::Focus);
    (focused ? focusIn_ : focusOut_).emit();
}

bool TextEditor::handleKey(const scene::KeyEvent& event) {
    if (!focused_) {
        return false;
    }
    switch (event.key) {
        case scene::Key::Backspace:
            if (editable_) {
                deleteBackward();
            }
            // The key counts as used even when the editor is read-only or empty.
            return true;
        case scene::Key::Enter:
            if (multiline_) {
                if (editable_) {
                    insert("\n");
                }
            } else {
                // Unlike a line break, this is reported by a read-only editor too.
                entered_.emit();
            }
            return true;
        default:
            return false;
    }
}

void TextEditor::handleText(const std::string& text) {
    if (focused_ && editable_) {
        insert(text);
    }
}

void TextEditor::insert(const std::string& text) {
    std::string added = text;
    if (!multiline_) {
        // Pasted lines are joined: "a\nb" becomes "ab".
        std::erase(added, '\n');
    }
    // Zero or less means no limit. With a limit of 5 and 4 code points held, typing "ab" adds only
    // "a".
    if (maxChars_ > 0) {
        added.resize(runtime::utf8FittingBytes(added, codePoints(text_), std::size_t(maxChars_)));
    }
    if (!added.empty()) {
        setText(text_ + added);
    }
}

void TextEditor::deleteBackward() {
    const std::size_t n = codePoints(text_);
    if (n > 0) {
        // Cutting at a code point boundary removes a multi-byte character whole and leaves valid
        // UTF-8.
        setText(text_.substr(0, runtime::utf8PrefixBytes(text_, n - 1)));
    }
}

TextFieldTextEditor::TextFieldTextEditor() {
    node_ = &addChild(std::make_unique<scene::VectorText>());
    node_->setTouchable(false);
}

namespace {

std::string shownText(const TextEditor& e) {
    if (!e.displayAsPassword()) {
        return e.text();
    }
    std::string dots;
    for (std::size_t i = 0, n = codePoints(e.text()); i < n; ++i) {
        dots += "\u2022";
    }
    return dots;
}

}  // namespace

scene::Point TextFieldTextEditor::measureText(double maxWidth) const {
    // An empty text is measured as one space, so the size still comes from a line in the current
    // font.
    scene::VectorText probe(shownText(*this).empty() ? " " : shownText(*this), fontFamily(), fontSize());
    if (multiline() && !std::isnan(maxWidth)) {
        probe.setWordWrap(true);
        probe.setBoxSize(maxWidth, 0);
    }
    return {probe.textWidth(), probe.textHeight()};
}

void TextFieldTextEditor::draw() {
    node_->setFontFamily(fontFamily());
    node_->setFontSize(fontSize());
    node_->setColor(textColor());
    node_->setAlign(textAlign());
    node_->setWordWrap(multiline());
    node_->setText(shownText(*this));
    const scene::Point size = measureText(needsWidth() ? NAN : explicitWidth());
    saveMeasurements(size.x, size.y);
    // The box comes last because the actual size follows from the measurements just saved.
    node_->setBoxSize(actualWidth(), actualHeight());
}

}  // namespace qx::ui
