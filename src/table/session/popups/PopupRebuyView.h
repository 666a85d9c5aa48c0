#pragma once

#include <memory>
#include <string>

#include "platform/ui/UiFwd.h"
#include "table/session/popups/ChipsFormView.h"

namespace qx::theme {
class CurrencyContainer;
}

namespace qx::table {

// The rebuy form: the title, the own table balance with the increase chosen, the chips
// owned, the chosen amount over the slider (step 10) with the range's ends, an
// explanation and one button. It raises ON_SLIDER_CHANGE and ON_BUTTON_CONTINUE_TRIGGERED;
// the frame raises "close".
class PopupRebuyView final : public ChipsFormView {
public:
    static constexpr const char* ON_SLIDER_CHANGE = "on_slider_change";
    static constexpr const char* ON_BUTTON_CONTINUE_TRIGGERED = "on_button_continue_triggered";
    static constexpr double SLIDER_STEP = 10;
    static constexpr int INCREASE_MAX_DIGITS = 5;

    explicit PopupRebuyView(const theme::PopupEnvironment& environment);
    ~PopupRebuyView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupRebuyView, BasePopupView, BasePopup>();
    }

    void setOnTableChips(double chips);
    // The slider, the amounts and the increase shown, the explanation under the slider.
    void allow();
    // Those hidden, the explanation moved up under the chips owned.
    void disallow();
    bool isAllowed() const { return spare_ == nullptr; }
    // The range min..max, the slider and the chosen amount at min, no increase.
    void setDeposits(double min, double max);
    void setDeposit(double value);
    // "+" and the chips shortened past 5 digits; nothing for 0 or less.
    void setIncreaseChips(double chips);
    void setSliderValue(double value);
    void setContinueButtonPlayMode();
    void setContinueButtonBuyMode();
    void setContinueButtonOkMode();

    ui::Button& continueButton() const { return *button_; }
    ui::Label& increaseLabel() const { return *increase_; }
    ui::Label& explanation() const { return *explanation_; }
    theme::CurrencyContainer* onTableChips() const { return onTable_; }
    theme::CurrencyContainer* playerChips() const { return chips_; }

private:
    void setButton(const char* key, const char* style);

    ui::LayoutGroup* amounts_ = nullptr;
    std::unique_ptr<::qx::scene::Node> spare_;
    std::size_t amountsIndex_ = 0;
    ui::Label* increase_ = nullptr;
    ui::Label* explanation_ = nullptr;
    ui::Button* button_ = nullptr;
    theme::CurrencyContainer* onTable_ = nullptr;
};

}  // namespace qx::table
