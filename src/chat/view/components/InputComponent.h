#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "users/records/UserContracts.h"

namespace qx::scene {
class Quad;
}

namespace qx::chat {

class ChatTextInput;

// The chat's input bar: the text field with its receiver chip, the smiley button and
// the send button, from left to right.
class InputComponent : public ui::LayoutGroup {
public:
    static constexpr const char* BUTTON_SEND_TRIGGERED = "button_send_triggered";
    static constexpr const char* BUTTON_SMILE_PANEL_TRIGGERED = "button_smile_panel_triggered";
    static constexpr const char* SOFT_KEYBOARD_ACTIVATE = "soft_keyboard_activate";
    static constexpr const char* SOFT_KEYBOARD_DEACTIVATE = "soft_keyboard_deactivate";
    static constexpr const char* SEND_STYLE = "theme_style_name_chat_button_send";
    static constexpr const char* SMILE_STYLE = "theme_style_name_button_smile_panel";
    static constexpr const char* SEND_LABEL = "view.chat.sendLabel";
    static constexpr int MAX_CHARS = 100;

    // sendLabel: the current language's "view.chat.sendLabel".
    InputComponent(const ui::IAssetManager& assets, const std::string& sendLabel);

    void setPrompt(const std::string& text);
    void setReceiver(const UserBasicContract& user);
    std::optional<UserBasicContract> getReceiver() const;
    void removeReceiver();
    const std::string& text() const;
    void setText(std::string text);
    int maxChars() const;
    void setMaxChars(int n);
    void setFocus();
    void selectRange(std::size_t length);
    ChatTextInput& textInput() const { return *input_; }
    ui::Button& sendButton() const { return *send_; }
    ui::Button& smileButton() const { return *smile_; }

    // "button_send_triggered": the send button or Enter.
    sigc::signal<void()> sendTriggered;
    // "button_smile_panel_triggered" with the smiley group to show.
    sigc::signal<void(std::uint32_t smileCategory)> smilePanelTriggered;

protected:
    void draw() override;

private:
    ChatTextInput* input_ = nullptr;
    ui::Button* send_ = nullptr;
    ui::Button* smile_ = nullptr;
    scene::Quad* line_ = nullptr;
};

}  // namespace qx::chat
