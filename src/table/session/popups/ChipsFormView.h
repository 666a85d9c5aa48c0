#pragma once

#include <memory>
#include <string>

#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::theme {
class CurrencyContainer;
}

namespace qx::table {

// What the buy-in and the rebuy forms are built on: the form's size, a column under
// the title, rows of chips amounts, and the chosen amount over the slider with the
// range's ends.
class ChipsFormView : public theme::BasePopupView {
public:
    double sliderValue() const;
    void setPlayerChips(double chips);

    ui::Slider& slider() const { return *slider_; }
    ui::Label& depositLabel() const { return *deposit_; }
    ui::Label& minLabel() const { return *min_; }
    ui::Label& maxLabel() const { return *max_; }

protected:
    ChipsFormView(const theme::PopupEnvironment& environment, const std::string& titleKey);
    ~ChipsFormView() override;

    // The key's text in the current language; the key itself without a locale.
    std::string phrase(const std::string& key) const;
    double gap() const;
    // The key's text and, with assets, a chips amount in amountStyle, set in amount.
    std::unique_ptr<ui::LayoutGroup> makeChipsRow(const std::string& key, const char* amountStyle,
                                                  theme::CurrencyContainer*& amount);
    // The chosen amount's label, then the slider with the labels of its ends.
    void addAmountSlider(ui::LayoutGroup& group);

    ui::LayoutGroup* column_ = nullptr;
    ui::Label* deposit_ = nullptr;
    ui::Label* min_ = nullptr;
    ui::Label* max_ = nullptr;
    ui::Slider* slider_ = nullptr;
    // The chips owned.
    theme::CurrencyContainer* chips_ = nullptr;
};

}  // namespace qx::table
