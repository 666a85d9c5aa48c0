#include "table/session/popups/PopupRebuyView.h"

#include "core/format/NumberFormatter.h"
#include "core/locale/ILocaleUtil.h"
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

PopupRebuyView::PopupRebuyView(const theme::PopupEnvironment& environment) : BasePopupView(environment) {
    setSize(environment.shp(Look::WIDTH_SHP), environment.shp(Look::HEIGHT_SHP));
    const double gap = environment.shp(Look::GAP_SHP);
    const double width = mainContentWidth();

    auto column = theme::makePopupColumn(gap);
    column->setLayoutData(centerLayoutData());
    column_ = &addChildToMain(std::move(column));

    column_->addChild(makePopupTitle(Look::TEXT_STYLE, phrase("popups.reBuy.mainTitle"), width));

    auto chipsRow = [&](const char* key, theme::CurrencyContainer*& amount) {
        auto row = theme::makePopupRow(gap);
        row->addChild(makePopupLabel(Look::TEXT_STYLE, phrase(key)));
        if (environment.assets != nullptr) {
            auto chips = std::make_unique<theme::CurrencyContainer>(*environment.assets);
            chips->setLabelStyleName(Look::SMALL_STYLE);
            amount = &row->addChild(std::move(chips));
        }
        return row;
    };
    auto onTable = chipsRow("popups.reBuy.onTable", onTable_);
    increase_ = &onTable->addChild(makePopupLabel(kIncreaseStyle));
    column_->addChild(std::move(onTable));
    column_->addChild(chipsRow("popups.reBuy.availableChips", chips_));

    auto amounts = theme::makePopupColumn(gap);
    deposit_ = &amounts->addChild(makePopupLabel(Look::AMOUNT_STYLE));
    const SliderWithEnds range =
        addSliderWithEnds(*amounts, mainPanelWidth() * Look::SLIDER_SHARE, Look::SMALL_STYLE);
    slider_ = range.slider;
    min_ = range.min;
    max_ = range.max;
    slider_->setStep(SLIDER_STEP);
    slider_->changed().connect([this] {
        events::Event e{ON_SLIDER_CHANGE};
        dispatchEvent(e);
    });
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

std::string PopupRebuyView::phrase(const std::string& key) const {
    return environment().locale ? environment().locale->getPhrase(key) : key;
}

void PopupRebuyView::setPlayerChips(double chips) {
    if (chips_ != nullptr) {
        chips_->setAmount(chips);
    }
}

void PopupRebuyView::setOnTableChips(double chips) {
    if (onTable_ != nullptr) {
        onTable_->setAmount(chips);
    }
}

void PopupRebuyView::allow() {
    if (spare_) {
        column_->addChildAt(std::move(spare_), amountsIndex_);
    }
    increase_->setVisible(true);
    explanation_->setText(phrase("popups.reBuy.explanationAllow"));
}

void PopupRebuyView::disallow() {
    if (!spare_) {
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

double PopupRebuyView::sliderValue() const {
    return slider_->value();
}

void PopupRebuyView::setSliderValue(double value) {
    slider_->setValue(value);
}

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
