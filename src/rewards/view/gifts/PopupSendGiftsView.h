#pragma once

#include <string>

#include "rewards/view/gifts/SendGiftPopupBase.h"

namespace qx::theme {
class CustomPickerList;
}

namespace qx::rewards {

// One preset message of the table's gift.
struct GiftMessageItem {
    std::string label;
};

// The gift to every other player at the table: the shared parts and one of nine preset
// messages.
class PopupSendGiftsView final : public SendGiftPopupBase {
public:
    static constexpr const char* ON_BUTTON_SEND_GIFTS_TRIGGERED = "on_button_send_gifts_triggered";
    static constexpr int MESSAGES_AMOUNT = 9;
    // The messages' keys: this, "message" and 1 to 9.
    static constexpr const char* MESSAGES_PREFIX = "common.gifts.giftMessageAllUsers.";
    static constexpr double LIST_HEIGHT_SHP = 30;
    static constexpr double ROW_HEIGHT_SHP = 10;
    // The action style has no disabled look: a waiting button shows itself dimmed.
    static constexpr double WAITING_BUTTON_ALPHA = 0.5;

    explicit PopupSendGiftsView(const theme::PopupEnvironment& environment);
    ~PopupSendGiftsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupSendGiftsView, SendGiftPopupBase, BasePopupView, BasePopup>();
    }

    void showSendButton() { setSendStyle("theme_style_name_button_action"); }
    // The nine messages in the current language, the first one chosen.
    void setMessageListCollection();
    // The chosen message's text.
    std::string getMessage() const;
    // While a send waits for its answer the button takes no taps and is dimmed.
    void setSending(bool sending);
    theme::CustomPickerList& messageList() const { return *picker_; }

private:
    theme::CustomPickerList* picker_ = nullptr;
};

}  // namespace qx::rewards
