/*
 * Lays out the rebuy form and switches it between an allowed and a disallowed state. disallow()
 * lifts the whole slider group out of the column and keeps it in spare_; allow() puts it back in
 * the same place. Slider moves and button taps are passed on as events, and the listener writes
 * the resulting amounts and button look back through the setters.
 */
#include "table/session/popups/PopupRebuyView.h"

#include "core/format/NumberFormatter.h"
#include "core/utils/StringUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "table/session/popups/PopupParts.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::table {

namespace {
using Look = ChipsFormLook;
constexpr const char* kIncreaseStyle = "theme_style_name_label_giant_bold_green";
}  // namespace

PopupRebuyView::PopupRebuyView(const theme::PopupEnvironment& environment)
    : ChipsFormView(environment, "popups.reBuy.mainTitle") {
    const double width = mainContentWidth();
    auto onTable = makeChipsRow("popups.reBuy.onTable", Look::SMALL_STYLE, onTable_);
    increase_ = &onTable->addChild(makePopupLabel(kIncreaseStyle));
    column_->addChild(std::move(onTable));
    column_->addChild(makeChipsRow("popups.reBuy.availableChips", Look::SMALL_STYLE, chips_));

    // The slider and its labels get a column of their own, so they can be taken out as one child.
    auto amounts = theme::makePopupColumn(gap());
    addAmountSlider(*amounts);
    slider_->setStep(SLIDER_STEP);
    slider_->changed().connect([this] {
        events::Event e{ON_SLIDER_CHANGE};
        dispatchEvent(e);
    });
    // Read before the add, so it is the index the group is about to get: 3, after the title and
    // two chips rows.
    amountsIndex_ = column_->numChildren();
    amounts_ = &column_->addChild(std::move(amounts));

    auto explanation = makePopupLabel(Look::TEXT_STYLE);
    explanation->setWordWrap(true);
    explanation->setWidth(width);
    explanation->setMaxWidth(width);
    explanation_ = &column_->addChild(std::move(explanation));

    auto button = makePopupButton(environment.shp(Look::BUTTON_PADDING_SHP));
    button->triggered().connect([this] {
        events::Event e{ON_BUTTON_CONTINUE_TRIGGERED};
        dispatchEvent(e);
    });
    button_ = &column_->addChild(std::move(button));
    setContinueButtonPlayMode();
}

PopupRebuyView::~PopupRebuyView() = default;

void PopupRebuyView::setOnTableChips(double chips) {
    if (onTable_ != nullptr) {
        onTable_->setAmount(chips);
    }
}

void PopupRebuyView::allow() {
    if (spare_) {
        // The move leaves spare_ null, so isAllowed() turns true and a second call does not insert
        // again.
        column_->addChildAt(std::move(spare_), amountsIndex_);
    }
    increase_->setVisible(true);
    explanation_->setText(phrase("popups.reBuy.explanationAllow"));
}

void PopupRebuyView::disallow() {
    if (!spare_) {
        // spare_ now owns the group, so slider_ and the label pointers stay valid and
        // setDeposits() works while it is detached.
        spare_ = column_->removeChild(*amounts_);
    }
    increase_->setVisible(false);
    explanation_->setText(phrase("popups.reBuy.explanationDisallow"));
}

void PopupRebuyView::setDeposits(double min, double max) {
    min_->setText(StringUtil::numberText(min));
    max_->setText(StringUtil::numberText(max));
    slider_->setMinimum(min);
    slider_->setMaximum(max);
    slider_->setValue(min);
    // Written here as well, in case the slider reports no change; the increase is cleared last,
    // over whatever a change listener set.
    setDeposit(min);
    setIncreaseChips(0);
}

void PopupRebuyView::setDeposit(double value) {
    deposit_->setText(StringUtil::numberText(value));
}

void PopupRebuyView::setIncreaseChips(double chips) {
    increase_->setText(chips > 0 ? "+" + format::NumberFormatter::shared().format(chips, INCREASE_MAX_DIGITS)
                                 : std::string());
}

void PopupRebuyView::setSliderValue(double value) {
    slider_->setValue(value);
}

// No mode is stored: a tap raises the same event in each look, and its listener decides what to
// do.
void PopupRebuyView::setButton(const char* key, const char* style) {
    button_->setLabel(phrase(key));
    button_->setStyleName(style);
}

void PopupRebuyView::setContinueButtonPlayMode() {
    setButton("popups.reBuy.continueButton", "theme_style_name_button_action_green");
}

void PopupRebuyView::setContinueButtonBuyMode() {
    setButton("popups.reBuy.buyChips", Look::BUY_BUTTON_STYLE);
}

void PopupRebuyView::setContinueButtonOkMode() {
    setButton("popups.settings.ok", "theme_style_name_button_action_green");
}

}  // namespace qx::table
