/*
 * Declares the popup that puts the black list question and reports the answer through events,
 * leaving the action to whoever listens.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/inject/StageTree.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::chat {

// Asks whether a message's sender goes on the black list.
class PopupAddToBlackListView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_BUTTON_OK_TRIGGERED = "on_button_ok_triggered";
    static constexpr double WIDTH_SHP = 95;
    static constexpr double HEIGHT_SHP = 48;
    static constexpr std::size_t NICKNAME_CHARS = 20;

    explicit PopupAddToBlackListView(const theme::PopupEnvironment& environment);
    ~PopupAddToBlackListView() override;
    // Names the view's class along with its popup bases, so it can be matched by any of them.
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupAddToBlackListView, BasePopupView, BasePopup>();
    }

    // Takes the name as given, without cutting it to NICKNAME_CHARS.
    void setNickname(const std::string& nickname);
    ui::Label& label() const { return *label_; }
    ui::Button& okButton() const { return *ok_; }
    ui::Button& cancelButton() const { return *cancel_; }

private:
    // Plain pointers to children owned by the main panel; set in the constructor and not to be
    // deleted here.
    ui::Label* label_ = nullptr;
    ui::Button* ok_ = nullptr;
    ui::Button* cancel_ = nullptr;
};

}  // namespace qx::chat
