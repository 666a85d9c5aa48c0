/*
 * Declares a popup with a text and one button that reports the tap as an event on the popup
 * itself. Sending the request is left to the mediator, which listens for that event.
 */
#pragma once

#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::profile {

// Asks whether to send a friendship request; opened with the user himself.
class PopupAddFriendView final : public theme::BasePopupView {
public:
    static constexpr const char* ADD_BUTTON_TRIGGERED = "add_button_triggered";
    static constexpr double WIDTH_SHP = 90;
    static constexpr double HEIGHT_SHP = 55;

    explicit PopupAddFriendView(const theme::PopupEnvironment& environment);
    ~PopupAddFriendView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupAddFriendView, BasePopupView, BasePopup>();
    }

    void updateLabels();
    ui::Label& description() const { return *text_; }
    ui::Button& sendButton() const { return *button_; }

private:
    // Bare pointers to parts owned by the popup's child tree; they are valid while those children
    // exist.
    ui::Label* text_ = nullptr;
    ui::Button* button_ = nullptr;
};

}  // namespace qx::profile
