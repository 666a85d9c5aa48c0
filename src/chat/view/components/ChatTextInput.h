#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "users/records/UserContracts.h"

namespace qx::chat {

class ChatReceiverItem;

// The chat's text field with the receiver chip at its left: the chip is made on the
// first receiver and kept; a tap on it removes the receiver. The field's editor's
// bubbling events ("on_text_input_enter_key" of a phone's editor) pass through it.
class ChatTextInput : public ui::LayoutGroup, public events::EventDispatcher {
public:
    static constexpr const char* REMOVE_RECEIVER = "chatTextInput_removeReceiver";
    static constexpr const char* TEXT_INPUT_STYLE = "theme_style_name_text_input_chat";

    explicit ChatTextInput(const ui::IAssetManager& assets);
    ~ChatTextInput() override;

    void setPrompt(const std::string& text);
    const std::string& text() const;
    void setText(std::string text);
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n);
    void setFocus();
    void selectRange(std::size_t length);
    void setEnabled(bool enabled) override;
    void setTextInputEnterCallback(std::function<void()> callback) { enter_ = std::move(callback); }

    void setReceiver(const UserBasicContract& user);
    std::optional<UserBasicContract> getReceiver() const;
    void removeReceiver();
    ChatReceiverItem* chip() const { return chip_; }
    bool isChipShown() const { return chipShown_; }
    ui::TextInput& field() const { return *field_; }

    // "chatTextInput_removeReceiver": the chip was tapped away.
    sigc::signal<void()> receiverRemoved;

protected:
    void draw() override;

private:
    const ui::IAssetManager& assets_;
    ui::TextInput* field_ = nullptr;
    ChatReceiverItem* chip_ = nullptr;
    std::unique_ptr<ChatReceiverItem> spareChip_;
    bool chipShown_ = false;
    int maxChars_ = 100;
    std::function<void()> enter_;
};

}  // namespace qx::chat
