#pragma once

#include "platform/ui/UiFwd.h"
#include "rewards/view/gifts/SendGiftPopupBase.h"

namespace qx::rewards {

// The gift to one player: the shared parts and a message of up to 90 characters, which
// only a gift paid in coins carries.
class PopupSendGiftView final : public SendGiftPopupBase {
public:
    static constexpr const char* ON_BUTTON_SEND_TRIGGERED = "on_button_send_triggered";
    static constexpr int MESSAGE_MAX_CHARS = 90;

    explicit PopupSendGiftView(const theme::PopupEnvironment& environment);
    ~PopupSendGiftView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupSendGiftView, SendGiftPopupBase, BasePopupView, BasePopup>();
    }

    void showSendButton() { setSendStyle("theme_style_name_button_action_green"); }
    std::string getMessage() const;
    void onInputMessage();
    void offInputMessage();
    ui::TextInput& messageInput() const { return *input_; }

private:
    ui::TextInput* input_ = nullptr;
};

}  // namespace qx::rewards
