#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::profile {

struct ProfileServices;

// The invitation to invite friends after a new level: a text and the chips icon. It has
// no OK control: the header's exit button, the overlay and the back key close it.
class PopupInviteFriendAfterReceiveLevel final : public theme::BasePopupView {
public:
    static constexpr const char* BUTTON_OK_TRIGGERED = "button_ok_triggered";
    static constexpr double HEIGHT_SHP = 45;
    static constexpr double TEXT_SHARE = 0.6;

    explicit PopupInviteFriendAfterReceiveLevel(const theme::PopupEnvironment& environment);
    ~PopupInviteFriendAfterReceiveLevel() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupInviteFriendAfterReceiveLevel, BasePopupView, BasePopup>();
    }

    void setDescription(const std::string& text);
    ui::Label& description() const { return *description_; }

private:
    ui::Label* description_ = nullptr;
};

}  // namespace qx::profile
