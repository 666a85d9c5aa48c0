#pragma once

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/NativeTextInput.h"
#include "platform/ui/text/TextEditor.h"

namespace qx::theme {

// The text editor of the themed inputs on phones: the device's own field, laid over
// the editor's place on the stage, edits the text. Its Enter key (codes 13 and 10)
// hides the soft keyboard and sends the bubbling "on_text_input_enter_key" from the
// editor instead of typing a line break; the field's Enter is then reported as any
// editor's. The layer outlives the editor.
class NativeInputTextEditor final : public ui::TextEditor, public events::EventDispatcher {
public:
    static constexpr const char* ON_ENTER_KEY = "on_text_input_enter_key";
    static constexpr const char* RETURN_KEY_LABEL = "go";
    static constexpr std::uint32_t ENTER_KEY_CODE = 13;
    static constexpr std::uint32_t LINE_FEED_KEY_CODE = 10;

    // platform: how the keyboard is hidden (Android clears the field's focus, iOS gives
    // the focus to the stage, elsewhere it stays).
    NativeInputTextEditor(sdk::INativeTextInput& layer, runtime::Platform platform);
    ~NativeInputTextEditor() override;

    void setFocus(bool focused) override;
    // The stage's keys and text do not edit a native field: the device's keyboard does.
    bool handleKey(const scene::KeyEvent& event) override;
    void handleText(const std::string& text) override;
    scene::Point measureText(double maxWidth = NAN) const override;

    sdk::INativeTextField* nativeField() const { return field_.get(); }

protected:
    void initialize() override;
    void draw() override;

private:
    void onKeyDown(sdk::NativeKeyEvent& event);
    void hideKeyboard();

    sdk::INativeTextInput& layer_;
    runtime::Platform platform_;
    std::unique_ptr<sdk::INativeTextField> field_;
    // After the field: they go first.
    inject::ScopedConnection keys_, typed_, focus_, changed_, shown_, hidden_;
};

}  // namespace qx::theme
