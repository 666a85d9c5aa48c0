#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <string>

#include "platform/ui/PaddedControl.h"
#include "platform/ui/text/TextEditor.h"
#include "platform/ui/text/TextRenderer.h"

namespace qx::ui {

// A text field: a background, an editor made by the editor factory, and a prompt
// shown while the text is empty. A tap focuses it (the toolkit then sends it the
// stage's keys and text).
class TextInput : public PaddedControl {
public:
    TextInput();
    ~TextInput() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);
    void setMaxChars(int n);
    void setDisplayAsPassword(bool p);
    void setIsEditable(bool e);

    // Stylable.
    void setTextEditorFactory(TextEditorFactory f);
    void setPromptFactory(TextRendererFactory f);
    void setPromptFormat(TextFormatPtr format);
    void setPromptWordWrap(bool wrap);
    void setBackgroundSkin(std::unique_ptr<scene::Node> skin);

    TextEditor* textEditor() const { return editor_; }
    TextRenderer* promptRenderer() const { return promptRenderer_; }
    scene::Node* backgroundSkin() const { return background_; }

    void setFocus();
    void clearFocus();
    bool hasFocus() const;

    sigc::signal<void()>& changed() { return changed_; }
    sigc::signal<void()>& entered() { return entered_; }
    sigc::signal<void()>& focusIn() { return focusIn_; }
    sigc::signal<void()>& focusOut() { return focusOut_; }

protected:
    void initialize() override;
    void draw() override;

private:
    friend class Toolkit;
    void makeEditor();
    void makePrompt();
    void editorFocus(bool focused);
    std::string text_, prompt_;
    int maxChars_ = 0;
    bool password_ = false, editable_ = true;
    TextEditorFactory editorFactory_;
    TextRendererFactory promptFactory_;
    TextFormatPtr promptFormat_;
    bool promptWrap_ = false;
    TextEditor* editor_ = nullptr;
    TextRenderer* promptRenderer_ = nullptr;
    scene::Node* background_ = nullptr;
    bool syncing_ = false;
    sigc::signal<void()> changed_, entered_, focusIn_, focusOut_;
};

}  // namespace qx::ui
