/*
 * Builds the shared frame of the chips forms and the pieces their constructors fill it with. The
 * base constructor sizes the form and puts the title in a centred column; a derived constructor
 * then appends its rows and calls addAmountSlider(). The fields are borrowed pointers into the
 * widget tree, null until that happens, so the slider and label accessors need addAmountSlider()
 * first.
 */
#include "table/session/popups/ChipsFormView.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "table/session/popups/PopupParts.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::table {

using Look = ChipsFormLook;

ChipsFormView::ChipsFormView(const theme::PopupEnvironment& environment, const std::string& titleKey)
    : BasePopupView(environment) {
    // Both sizes follow the stage height: at 800 high the form is 880 by 720.
    setSize(environment.shp(Look::WIDTH_SHP), environment.shp(Look::HEIGHT_SHP));
    auto column = theme::makePopupColumn(gap());
    column->setLayoutData(centerLayoutData());
    column_ = &addChildToMain(std::move(column));
    column_->addChild(makePopupTitle(Look::TEXT_STYLE, phrase(titleKey), mainContentWidth()));
}

ChipsFormView::~ChipsFormView() = default;

std::string ChipsFormView::phrase(const std::string& key) const {
    return environment().locale ? environment().locale->getPhrase(key) : key;
}

double ChipsFormView::gap() const {
    return environment().shp(Look::GAP_SHP);
}

std::unique_ptr<ui::LayoutGroup> ChipsFormView::makeChipsRow(const std::string& key, const char* amountStyle,
                                                             theme::CurrencyContainer*& amount) {
    auto row = theme::makePopupRow(gap());
    row->addChild(makePopupLabel(Look::TEXT_STYLE, phrase(key)));
    // Without assets the row holds just the text and amount keeps its old value, null for a fresh
    // field.
    if (environment().assets != nullptr) {
        auto chips = std::make_unique<theme::CurrencyContainer>(*environment().assets);
        chips->setLabelStyleName(amountStyle);
        amount = &row->addChild(std::move(chips));
    }
    return row;
}

void ChipsFormView::addAmountSlider(ui::LayoutGroup& group) {
    deposit_ = &group.addChild(makePopupLabel(Look::AMOUNT_STYLE));
    const SliderWithEnds range =
        addSliderWithEnds(group, mainPanelWidth() * Look::SLIDER_SHARE, Look::SMALL_STYLE);
    slider_ = range.slider;
    min_ = range.min;
    max_ = range.max;
}

double ChipsFormView::sliderValue() const {
    return slider_->value();
}

void ChipsFormView::setPlayerChips(double chips) {
    // Null when the row was built without assets.
    if (chips_ != nullptr) {
        chips_->setAmount(chips);
    }
}

}  // namespace qx::table
