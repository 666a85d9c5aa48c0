/*
 * Declares a popup view that does not close itself: it names the event of its done button, and the
 * mediator that listens for it closes the popup and passes the finish record to setModel. The
 * controls are held as plain pointers that start null, and the accessors hand them out unchecked.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/inject/StageTree.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"
#include "tourney/model/TourneyRecords.h"

namespace qx::tourney {

// The player's finishing place and prize; it stays over the lobby after leaving the table.
class PopupFinishSnGView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_DONE_BUTTON_TRIGGERED = "on_done_button_triggered";
    static constexpr double WIDTH_SHP = 90;
    static constexpr double HEIGHT_SHP = 82;
    static constexpr double BUTTON_WIDTH_SHP = 30;

    explicit PopupFinishSnGView(const theme::PopupEnvironment& environment);
    ~PopupFinishSnGView() override;

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupFinishSnGView, theme::BasePopupView, theme::BasePopup>();
    }

    void onCreate() override;
    // Fills the place box and the prize.
    void setModel(const FinishTourneyContract& record);

    ui::LayoutGroup* positionBox() const { return box_; }
    ui::Label* prizeLabel() const { return prize_; }
    // Returned by reference, so the text can be read only while the view lives.
    const std::string& prizeText() const { return prizeText_; }

private:
    ui::LayoutGroup* box_ = nullptr;
    ui::LayoutGroup* content_ = nullptr;
    ui::Label* number_ = nullptr;
    ui::Label* prize_ = nullptr;
    std::string prizeText_;
};

}  // namespace qx::tourney
