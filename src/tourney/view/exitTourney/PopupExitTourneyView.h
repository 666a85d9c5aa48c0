/*
 * Declares the exit prompt with the two event names its listeners use and its sizes, which the
 * code converts through the environment's shp. The message is chosen after creation by one of the
 * two show methods.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/inject/StageTree.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::tourney {

// Whether to leave a running tourney: to the lobby, or to a friend's cash table.
class PopupExitTourneyView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_YES_BUTTON_TRIGGERED = "on_yes_button_triggered";
    static constexpr const char* ON_NO_BUTTON_TRIGGERED = "on_no_button_triggered";
    static constexpr double WIDTH_SHP = 80;
    static constexpr double HEIGHT_SHP = 45;
    static constexpr double BUTTON_WIDTH_SHP = 22;
    static constexpr double GAP_SHP = 10;

    explicit PopupExitTourneyView(const theme::PopupEnvironment& environment);
    ~PopupExitTourneyView() override;

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupExitTourneyView, theme::BasePopupView, theme::BasePopup>();
    }

    void onCreate() override;
    void showJoinPromotion(const std::string& nickname);
    void showLeavePromotion();

    // These three return null until onCreate has run.
    ui::Label* message() const { return message_; }
    ui::Button* yesButton() const { return yes_; }
    ui::Button* noButton() const { return no_; }

private:
    std::unique_ptr<ui::Button> makeButton(const char* style, std::string_view key, const char* event);

    // Not owned: the children belong to the view tree, so these pointers must not be deleted or
    // used after the view is gone.
    ui::Label* message_ = nullptr;
    ui::Button* yes_ = nullptr;
    ui::Button* no_ = nullptr;
};

}  // namespace qx::tourney
