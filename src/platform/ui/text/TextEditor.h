#pragma once

#include <sigc++/signal.h>

#include <string>

#include "platform/scene/Keys.h"
#include "platform/scene/VectorText.h"
#include "platform/ui/Control.h"

namespace qx::ui {

// The editing part of a text input: it holds and draws the text, takes the stage's
// key and text events while focused, and reports changes. TextFieldTextEditor is the
// toolkit's own; a platform's native editor or a test's scripted one fits here too.
class TextEditor : public Control {
public:
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n);

    // Settings an editor factory gives.
    bool multiline() const { return multiline_; }
    void setMultiline(bool m);
    bool autoCorrection() const { return autoCorrection_; }
    void setAutoCorrection(bool a) { autoCorrection_ = a; }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool p);
    bool isEditable() const { return editable_; }
    void setIsEditable(bool e) { editable_ = e; }
    scene::Color textColor() const { return color_; }
    void setTextColor(scene::Color c);
    const std::string& fontFamily() const { return family_; }
    void setFontFamily(std::string f);
    double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    scene::HAlign textAlign() const { return align_; }
    void setTextAlign(scene::HAlign a);

    bool hasFocus() const { return focused_; }
    virtual void setFocus(bool focused);
    // Input while focused; true when used.
    virtual bool handleKey(const scene::KeyEvent& event);
    virtual void handleText(const std::string& text);
    // The text's own size for a width (NaN: no limit).
    virtual scene::Point measureText(double maxWidth = NAN) const = 0;

    sigc::signal<void()>& changed() { return changed_; }
    // Enter in a single-line editor.
    sigc::signal<void()>& entered() { return entered_; }
    sigc::signal<void()>& focusIn() { return focusIn_; }
    sigc::signal<void()>& focusOut() { return focusOut_; }

protected:
    // Enter in a single-line editor, for an editor whose keys come from elsewhere.
    void reportEnter() { entered_.emit(); }
    // Inserts at the end (cut to maxChars); what a typing editor calls.
    void insert(const std::string& text);
    void deleteBackward();

private:
    std::string text_, family_ = "Helvetica";
    int maxChars_ = 0;
    bool multiline_ = false, autoCorrection_ = false, password_ = false, editable_ = true, focused_ = false;
    scene::Color color_ = scene::Color::black();
    double fontSize_ = 12;
    scene::HAlign align_ = scene::HAlign::Left;
    sigc::signal<void()> changed_, entered_, focusIn_, focusOut_;
};

// The toolkit's editor: vector text, typing at the end, Backspace, Enter.
class TextFieldTextEditor : public TextEditor {
public:
    TextFieldTextEditor();
    scene::Point measureText(double maxWidth = NAN) const override;

protected:
    void draw() override;

private:
    scene::VectorText* node_ = nullptr;
};

using TextEditorFactory = std::function<std::unique_ptr<TextEditor>()>;

}  // namespace qx::ui
