/*
 * Lays out the buy-in form and turns its widgets' signals into view events. A drag refreshes the
 * deposit label and then raises the slider event; a tap on the button raises the action event and
 * leaves its meaning to the listener, which can read the mode set here. The range and the step
 * must be set before setDeposit(), because snapping reads them back from the slider.
 */
#include "table/session/popups/PopupBuyInView.h"

#include <algorithm>
#include <cmath>

#include "core/format/NumberFormatterUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "table/session/popups/BuyInData.h"
#include "table/session/popups/PopupParts.h"

namespace qx::table {

namespace {
using Look = ChipsFormLook;
constexpr const char* kPlayStyle = "theme_style_name_button_action";

// A radio on its own, in no group: a second tap turns the automatic rebuy off again.
class SwitchRadio final : public ui::Radio {
protected:
    // Bypasses Radio's own handling for the toggle's.
    void trigger() override { ui::ToggleButton::trigger(); }
};

std::string shortAmount(double value, int maxDigits) {
    return format::NumberFormatterUtil::shared().formatNumberString(value, maxDigits);
}
}  // namespace

PopupBuyInView::PopupBuyInView(const theme::PopupEnvironment& environment)
    : ChipsFormView(environment, "popups.buyIn.mainTitle") {
    column_->addChild(makeChipsRow("popups.buyIn.available", Look::AMOUNT_STYLE, chips_));
    addAmountSlider(*column_);
    slider_->changed().connect([this] {
        // The label comes first, so listeners of the event find it up to date.
        showDeposit();
        events::Event e{ON_SLIDER_CHANGE};
        dispatchEvent(e);
    });

    auto radio = std::make_unique<SwitchRadio>();
    radio->setLabel(phrase("popups.buyIn.autoRenewal"));
    radio_ = &column_->addChild(std::move(radio));

    auto action = makePopupButton(environment.shp(Look::BUTTON_PADDING_SHP));
    action->triggered().connect([this] {
        events::Event e{ON_BUTTON_ACTION_TRIGGERED};
        dispatchEvent(e);
    });
    action_ = &column_->addChild(std::move(action));
    setActionButtonPlayMode();

    reservation_ = &column_->addChild(makePopupLabel(Look::SMALL_STYLE));
}

PopupBuyInView::~PopupBuyInView() = default;

void PopupBuyInView::setMinDeposit(double value) {
    slider_->setMinimum(value);
    min_->setText(shortAmount(value, RANGE_MAX_DIGITS));
}

void PopupBuyInView::setMaxDeposit(double value) {
    slider_->setMaximum(value);
    max_->setText(shortAmount(value, RANGE_MAX_DIGITS));
}

void PopupBuyInView::setSliderStep(double step) {
    slider_->setStep(step);
}

void PopupBuyInView::setDeposit(double value) {
    // std::clamp needs low <= high, so the ends are sorted first.
    const double low = std::min(slider_->minimum(), slider_->maximum());
    const double high = std::max(slider_->minimum(), slider_->maximum());
    const double step = slider_->step();
    // The ends are kept as they are even when off the step grid, and a step of 0 would divide by
    // zero. With 100 to 1050 by 80, 220 gives floor(1.5 + 0.5) = 2 steps, so 260; 1040 gives 12
    // steps, 1060, which the clamp below brings back to 1050.
    if (value != low && value != high && step > 0) {
        value = low + std::floor((value - low) / step + 0.5) * step;
    }
    slider_->setValue(std::clamp(value, low, high));
    showDeposit();
}

void PopupBuyInView::showDeposit() {
    // Read from the slider and not from the caller, so the label shows the value the slider took.
    deposit_->setText(shortAmount(slider_->value(), DEPOSIT_MAX_DIGITS));
}

void PopupBuyInView::setActionButtonPlayMode() {
    // Flag, text and style change together, since the flag decides what a tap does.
    playMode_ = true;
    action_->setLabel(phrase("popups.buyIn.actionButton.play"));
    action_->setStyleName(kPlayStyle);
}

void PopupBuyInView::setActionButtonBuyMode() {
    playMode_ = false;
    action_->setLabel(phrase("popups.buyIn.actionButton.buyChips"));
    action_->setStyleName(Look::BUY_BUTTON_STYLE);
}

void PopupBuyInView::setCountDown(const std::string& text) {
    reservation_->setText(phrase("popups.buyIn.reservationTitle") + " " + text);
}

void PopupBuyInView::showReservationTitle() {
    reservation_->setVisible(true);
}

void PopupBuyInView::hideReservationTitle() {
    reservation_->setVisible(false);
}

bool PopupBuyInView::autoReBuy() const {
    return radio_->isSelected();
}

void PopupBuyInView::setAutoReBuy(bool value) {
    radio_->setSelected(value);
}

bool PopupBuyInView::closeAfterExpires() const {
    const auto* options = data().get<BuyInPopupData>();
    return options != nullptr && options->closeAfterExpires;
}

}  // namespace qx::table
