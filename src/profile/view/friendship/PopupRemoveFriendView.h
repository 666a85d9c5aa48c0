/*
 * Declares a popup that names a friend and offers one button to end the friendship. The tap leaves
 * as an event on the popup, and the mediator decides what follows from it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx {
class UserFriendModel;
}

namespace qx::profile {

struct ProfileServices;

// Asks whether to end a friendship; opened with the friend record itself.
class PopupRemoveFriendView final : public theme::BasePopupView {
public:
    static constexpr const char* REMOVE_BUTTON_TRIGGERED = "remove_button_triggered";
    static constexpr double WIDTH_SHP = 90;
    static constexpr double HEIGHT_SHP = 55;

    explicit PopupRemoveFriendView(const theme::PopupEnvironment& environment);
    ~PopupRemoveFriendView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupRemoveFriendView, BasePopupView, BasePopup>();
    }

    // Called by the mediator with the nickname, or with an empty string when there is no friend
    // record.
    void updateLabels(const std::string& nickName);
    ui::Label& text() const { return *text_; }
    ui::Button& removeButton() const { return *button_; }

private:
    ui::Label* text_ = nullptr;
    ui::Button* button_ = nullptr;
};

}  // namespace qx::profile
