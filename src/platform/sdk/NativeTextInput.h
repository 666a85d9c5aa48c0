#pragma once

#include <sigc++/signal.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qx::sdk {

// A key press of a native text field, before the field acts on it.
struct NativeKeyEvent {
    std::uint32_t keyCode = 0;
    // Set by a listener: the field does not act on the key (no line break is typed).
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

// How a native field draws its text.
struct NativeTextStyle {
    std::uint32_t color = 0x000000;
    std::string fontFamily = "Helvetica";
    double fontSize = 12;
    bool centered = false;
    bool multiline = false;
    bool autoCorrect = false;
    bool displayAsPassword = false;
    bool editable = true;
    int maxChars = 0;  // 0: no limit
    bool operator==(const NativeTextStyle&) const = default;
};

// The device's own single- or multi-line text field, laid over the stage, with the
// soft keyboard that edits it. Made by the platform's text-input layer.
class INativeTextField {
public:
    virtual ~INativeTextField() = default;

    virtual const std::string& text() const = 0;
    // Replaces the text; sends no textChanged.
    virtual void setText(const std::string& text) = 0;
    virtual void setStyle(const NativeTextStyle& style) = 0;
    // The soft keyboard's return key label ("go", "done", ...).
    virtual void setReturnKeyLabel(const std::string& label) = 0;
    // Where the field lies, in stage units.
    virtual void setViewPort(double x, double y, double width, double height) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool hasFocus() const = 0;
    // Focuses the field (the soft keyboard shows).
    virtual void assignFocus() = 0;
    // Takes the keyboard focus away (the soft keyboard hides).
    virtual void clearFocus() = 0;

    // Every key press, before the field's own action.
    sigc::signal<void(NativeKeyEvent&)>& keyDown() { return keyDown_; }
    // The user changed the text.
    sigc::signal<void()>& textChanged() { return textChanged_; }
    sigc::signal<void(bool focused)>& focusChanged() { return focusChanged_; }

private:
    sigc::signal<void(NativeKeyEvent&)> keyDown_;
    sigc::signal<void()> textChanged_;
    sigc::signal<void(bool)> focusChanged_;
};

// The platform's text-input layer: makes native fields and can give the keyboard
// focus to the stage itself (which takes it from every field).
class INativeTextInput {
public:
    virtual ~INativeTextInput() = default;
    virtual std::unique_ptr<INativeTextField> createField() = 0;
    virtual void focusStage() = 0;
};

// A native layer driven by the test: its fields keep what they were given, and the
// test types, presses keys and focuses through them. What it kept outlives the fields.
class ScriptedNativeTextInput final : public INativeTextInput {
public:
    class Field;
    struct Record {
        std::string text;
        NativeTextStyle style;
        std::string returnKeyLabel;
        double x = 0, y = 0, width = 0, height = 0;
        bool visible = true;
        bool focused = false;
        bool released = false;  // the field is gone
        Field* live = nullptr;  // null once released
    };

    class Field final : public INativeTextField {
    public:
        explicit Field(ScriptedNativeTextInput& layer, std::shared_ptr<Record> record);
        ~Field() override;

        const std::string& text() const override { return record_->text; }
        void setText(const std::string& text) override { record_->text = text; }
        void setStyle(const NativeTextStyle& style) override { record_->style = style; }
        void setReturnKeyLabel(const std::string& label) override { record_->returnKeyLabel = label; }
        void setViewPort(double x, double y, double width, double height) override;
        void setVisible(bool visible) override { record_->visible = visible; }
        bool hasFocus() const override { return record_->focused; }
        void assignFocus() override { focus(true); }
        void clearFocus() override { focus(false); }

        // The user types text at the end (cut to the style's limit) while focused.
        void type(const std::string& text);
        // The user presses a key; a 13 or 10 not prevented breaks the line of a
        // multi-line field. True when a listener prevented the key's action.
        bool press(std::uint32_t keyCode);
        void focus(bool focused);
        const std::shared_ptr<Record>& record() const { return record_; }

    private:
        ScriptedNativeTextInput& layer_;
        std::shared_ptr<Record> record_;
    };

    std::unique_ptr<INativeTextField> createField() override;
    void focusStage() override;

    // Every field made, in order, alive or released.
    const std::vector<std::shared_ptr<Record>>& fields() const { return fields_; }
    int stageFocusCount() const { return stageFocus_; }

private:
    friend class Field;
    std::vector<std::shared_ptr<Record>> fields_;
    int stageFocus_ = 0;
};

}  // namespace qx::sdk
