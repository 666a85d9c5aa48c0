#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/StageTree.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::theme {
class CustomPickerList;
}

namespace qx::chat {

// The complaint about a message: the sender, the message as plain text, a picker of
// the server's reasons and the claim button.
class PopupChatClaimView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_BUTTON_CLAIM_TRIGGERED = "on_button_claim_triggered";
    static constexpr double WIDTH_SHP = 100;
    static constexpr double HEIGHT_SHP = 85;
    static constexpr const char* REASON_KEY_PREFIX = "view.chat.reasonsViolation.";

    explicit PopupChatClaimView(const theme::PopupEnvironment& environment);
    ~PopupChatClaimView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupChatClaimView, BasePopupView, BasePopup>();
    }

    void setNickname(const std::string& nickname);
    void setMessage(const std::string& message);
    // One item per tag, labelled with the current language's reason text; none chosen.
    void setClaimList(const std::vector<std::string>& banReasons);
    int selectedClaimIndex() const;
    void onStop() override;

    ui::Label& nickname() const { return *nickname_; }
    ui::Label& message() const { return *message_; }
    theme::CustomPickerList& picker() const { return *picker_; }
    ui::Button& claimButton() const { return *claim_; }
    std::vector<std::string> reasonLabels() const;

private:
    std::string phrase(const std::string& key) const;

    ui::Label* nickCaption_ = nullptr;
    ui::Label* nickname_ = nullptr;
    ui::Label* message_ = nullptr;
    theme::CustomPickerList* picker_ = nullptr;
    ui::Button* claim_ = nullptr;
    std::shared_ptr<ui::ListCollection> reasons_;
};

}  // namespace qx::chat
