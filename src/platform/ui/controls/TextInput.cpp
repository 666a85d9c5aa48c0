#include "platform/ui/controls/TextInput.h"

#include "platform/scene/Touch.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"

namespace qx::ui {

TextInput::TextInput() {
    setTouchesWholeArea(true);
    touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase == scene::TouchPhase::Ended && isEnabled() && editable_) {
            setFocus();
        }
    });
}

TextInput::~TextInput() {
    if (Toolkit* tk = attachedToolkit(); tk && tk->focus() == this) {
        tk->setFocus(nullptr);
    }
}

const StyleSlot& TextInput::classStyleSlot() {
    static const StyleSlot slot{"TextInput"};
    return slot;
}

void TextInput::setText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    if (editor_ && !syncing_) {
        editor_->setText(text_);
    }
    markStale(Aspect::Data);
    changed_.emit();
}

void TextInput::setPrompt(std::string prompt) {
    if (prompt != prompt_) {
        prompt_ = std::move(prompt);
        markStale(Aspect::Prompt);
    }
}

void TextInput::setMaxChars(int n) {
    maxChars_ = n;
    if (editor_) {
        editor_->setMaxChars(n);
    }
}

void TextInput::setDisplayAsPassword(bool p) {
    password_ = p;
    if (editor_) {
        editor_->setDisplayAsPassword(p);
    }
}

void TextInput::setIsEditable(bool e) {
    editable_ = e;
    if (editor_) {
        editor_->setIsEditable(e);
    }
}

void TextInput::setTextEditorFactory(TextEditorFactory f) {
    if (styleRestricted("textEditorFactory")) {
        return;
    }
    editorFactory_ = std::move(f);
    markStale(Aspect::TextEditor);
}

void TextInput::setPromptFactory(TextRendererFactory f) {
    if (styleRestricted("promptFactory")) {
        return;
    }
    promptFactory_ = std::move(f);
    markStale(Aspect::Prompt);
}

void TextInput::setPromptFormat(TextFormatPtr format) {
    if (styleRestricted("promptFormat") || format == promptFormat_) {
        return;
    }
    promptFormat_ = std::move(format);
    markStale(Aspect::Prompt);
}

void TextInput::setPromptWordWrap(bool wrap) {
    if (styleRestricted("promptWordWrap") || wrap == promptWrap_) {
        return;
    }
    promptWrap_ = wrap;
    markStale(Aspect::Prompt);
}

void TextInput::setBackgroundSkin(std::unique_ptr<scene::Node> skin) {
    if (styleRestricted("backgroundSkin")) {
        return;
    }
    background_ = replaceSkin(background_, std::move(skin));
    markStale(Aspect::Skin);
}

void TextInput::setFocus() {
    if (Toolkit* tk = toolkit()) {
        tk->setFocus(this);
    } else {
        editorFocus(true);
    }
}

void TextInput::clearFocus() {
    Toolkit* tk = toolkit();
    if (tk && tk->focus() == this) {
        tk->setFocus(nullptr);
    } else {
        editorFocus(false);
    }
}

bool TextInput::hasFocus() const {
    return editor_ && editor_->hasFocus();
}

void TextInput::editorFocus(bool focused) {
    if (!editor_) {
        validate();
    }
    if (editor_ && editor_->hasFocus() != focused) {
        editor_->setFocus(focused);
    }
}

void TextInput::initialize() {
    makeEditor();
}

void TextInput::makeEditor() {
    bool focused = false;
    if (editor_) {
        focused = editor_->hasFocus();
        removeChild(*editor_);
        editor_ = nullptr;
    }
    std::unique_ptr<TextEditor> e =
        editorFactory_ ? editorFactory_() : std::make_unique<TextFieldTextEditor>();
    if (!e) {
        return;
    }
    editor_ = &addChild(std::move(e));
    editor_->setText(text_);
    editor_->setMaxChars(maxChars_);
    editor_->setDisplayAsPassword(password_);
    editor_->setIsEditable(editable_);
    editor_->changed().connect([this] {
        syncing_ = true;
        setText(editor_->text());
        syncing_ = false;
        // A listener may have replaced the text while the editor's change was being
        // handled (a filter): the editor then shows what the input holds.
        if (editor_ && editor_->text() != text_) {
            editor_->setText(text_);
        }
    });
    editor_->entered().connect([this] { entered_.emit(); });
    // A native editor's field gains and loses the focus by itself too (a tap on it, the
    // keyboard dismissed): the toolkit's focus follows.
    editor_->focusIn().connect([this] {
        if (Toolkit* tk = toolkit(); tk && tk->focus() != this) {
            tk->setFocus(this);
        }
        markStale(Aspect::Focus);
        focusIn_.emit();
    });
    editor_->focusOut().connect([this] {
        if (Toolkit* tk = toolkit(); tk && tk->focus() == this) {
            tk->setFocus(nullptr);
        }
        markStale(Aspect::Focus);
        focusOut_.emit();
    });
    if (focused) {
        editor_->setFocus(true);
    }
}

void TextInput::makePrompt() {
    if (promptRenderer_) {
        removeChild(*promptRenderer_);
        promptRenderer_ = nullptr;
    }
    if (prompt_.empty() && !promptFactory_) {
        return;
    }
    std::unique_ptr<TextRenderer> r =
        promptFactory_ ? promptFactory_() : std::make_unique<BitmapFontTextRenderer>();
    if (r) {
        promptRenderer_ = &addChild(std::move(r));
    }
}

void TextInput::draw() {
    if (isStale(Aspect::TextEditor)) {
        makeEditor();
    }
    if (isStale(Aspect::Prompt) || (!promptRenderer_ && !prompt_.empty())) {
        makePrompt();
    }
    const double padX = paddingRight() + paddingLeft(), padY = paddingTop() + paddingBottom();
    double w = 0, h = 0;
    if (editor_) {
        editor_->setWidth(needsWidth() ? NAN : std::max(0.0, explicitWidth() - padX));
        editor_->validate();
        w = editor_->actualWidth() + padX;
        h = editor_->actualHeight() + padY;
    }
    if (promptRenderer_) {
        promptRenderer_->setText(prompt_);
        if (promptFormat_) {
            promptRenderer_->setTextFormat(promptFormat_);
        }
        promptRenderer_->setWordWrap(promptWrap_);
        promptRenderer_->setWidth(needsWidth() ? NAN : std::max(0.0, explicitWidth() - padX));
        promptRenderer_->validate();
        w = std::max(w, promptRenderer_->actualWidth() + padX);
        h = std::max(h, promptRenderer_->actualHeight() + padY);
        promptRenderer_->setVisible(text_.empty());
    }
    if (background_) {
        w = std::max(w, background_->width());
        h = std::max(h, background_->height());
    }
    saveMeasurements(w, h);
    if (background_) {
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    if (editor_) {
        editor_->setPosition(paddingLeft(), paddingTop());
        editor_->setWidth(std::max(0.0, actualWidth() - padX));
        editor_->validate();
    }
    if (promptRenderer_) {
        promptRenderer_->setPosition(paddingLeft(), paddingTop());
    }
}

}  // namespace qx::ui
