#pragma once

#include <string>

#include "platform/ui/UiFwd.h"
#include "table/session/popups/ChipsFormView.h"

namespace qx::theme {
class CurrencyContainer;
}

namespace qx::table {

// The buy-in form: the title, the chips owned, the chosen deposit over the slider with
// the range's ends, the automatic rebuy switch, the action button and the reservation
// line with its countdown. It raises ON_BUTTON_ACTION_TRIGGERED and ON_SLIDER_CHANGE;
// the frame raises "close" and "onCancel".
class PopupBuyInView final : public ChipsFormView {
public:
    static constexpr const char* ON_BUTTON_ACTION_TRIGGERED = "on_button_action_triggered";
    static constexpr const char* ON_SLIDER_CHANGE = "on_slider_change";
    static constexpr int DEPOSIT_MAX_DIGITS = 14;
    static constexpr int RANGE_MAX_DIGITS = 5;

    explicit PopupBuyInView(const theme::PopupEnvironment& environment);
    ~PopupBuyInView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupBuyInView, BasePopupView, BasePopup>();
    }

    void setMinDeposit(double value);
    void setMaxDeposit(double value);
    void setSliderStep(double step);
    // A value between the ends moves to the nearest of minimum + k × step (halfway up);
    // one outside the range to the nearer end.
    void setDeposit(double value);
    void setActionButtonPlayMode();
    void setActionButtonBuyMode();
    bool isActionButtonPlayMode() const { return playMode_; }
    void setCountDown(const std::string& text);
    void showReservationTitle();
    void hideReservationTitle();
    bool autoReBuy() const;
    void setAutoReBuy(bool value);
    bool closeAfterExpires() const;

    ui::Button& actionButton() const { return *action_; }
    ui::Radio& autoReBuyRadio() const { return *radio_; }
    ui::Label& reservationLabel() const { return *reservation_; }
    theme::CurrencyContainer& playerChips() const { return *chips_; }

private:
    void showDeposit();

    ui::Radio* radio_ = nullptr;
    ui::Button* action_ = nullptr;
    ui::Label* reservation_ = nullptr;
    bool playMode_ = true;
};

}  // namespace qx::table
