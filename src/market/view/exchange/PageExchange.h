/*
 * Declares a page that only displays and reports: input leaves through three signals without
 * arguments, and results come in through the setters. One number, the exchange type, ties together
 * the radios, their icons and the group's selection. The constructor creates the controls, so the
 * accessors can return references from then on, for as long as the page lives.
 */
#pragma once

#include <sigc++/signal.h>

#include <array>
#include <memory>
#include <string>

#include "market/view/marketScreen/BaseMarketView.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/controls/ToggleGroup.h"

namespace qx::theme {
class ExtendedButton;
class FittedImage;
}  // namespace qx::theme

namespace qx::market {

struct MarketViewServices;

// The exchange page: a type of exchange, an amount to give on a slider, what the
// fixed rate gives for it, and the exchange button (or the buy button when short).
class PageExchange final : public BaseMarketView {
public:
    static constexpr const char* EXCHANGE_BUTTON_TRIGGERED = "exchange_button_triggered";
    static constexpr const char* ON_SLIDER_CHANGE = "on_slider_change";
    static constexpr const char* ON_EXCHANGE_TYPE_CHANGE = "on_exchange_type_change";
    // These values are also positions in the radio array and the icon table, so they must run from
    // 0 to 3 without gaps, in the order the radios are added.
    static constexpr int EXCHANGE_TYPE_CHIPS = 0;
    static constexpr int EXCHANGE_TYPE_RESPECTS = 1;
    static constexpr int EXCHANGE_TYPE_MESSAGES = 2;
    static constexpr int EXCHANGE_TYPE_COINS = 3;
    static constexpr const char* GREEN = "theme_style_name_button_action_green";
    static constexpr const char* RED = "theme_style_name_button_action_red";

    explicit PageExchange(const MarketViewContext& context);
    ~PageExchange() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PageExchange, BaseMarketView>();
    }

    double sliderValue() const;
    int exchangeType() const { return group_.selectedIndex(); }
    void setCurrentExchangeType(int type);
    // Also moves the slider back to the minimum.
    void setSliderModel(double minimum, double maximum, double step);
    void resetSliderValue();
    void setSliderEnabled();
    void setSliderDisabled();
    void setValueCurrencyById(int id, double value);
    void showExchangeButton();
    void showBuyButton();
    void showExtendedButton();
    void showScarcity();
    void setThatChangeCoins(double value);
    void setToChangeResult(double value);
    void setThatExchangeTypeIcon(int type);
    void setExchangeTypeIcon(int type);

    // For the mediator and tests.
    ui::Slider& slider() const { return *slider_; }
    // Not range checked: the type must be 0 to 3.
    ui::Radio& typeButton(int type) const { return *radios_[static_cast<std::size_t>(type)]; }
    theme::ExtendedButton& button() const { return *button_; }
    const std::string& giveText() const;
    // The two amounts, each drawn on its own box.
    const ui::Label& giveLabel() const { return *give_; }
    // The amount received, as against giveLabel, the amount handed over.
    const ui::Label& getLabel() const { return *get_; }
    const std::string& getText() const;
    const std::string& scarcityText() const;
    bool isScarcityShown() const { return scarcityShown_; }
    const std::string& buttonStyleName() const { return buttonStyle_; }
    sigc::signal<void()>& exchangeTriggered() { return exchangeTriggered_; }
    sigc::signal<void()>& sliderChanged() { return sliderChanged_; }
    sigc::signal<void()>& typeChanged() { return typeChanged_; }

protected:
    void draw() override;

private:
    // The controls are owned by the view tree; these pointers only refer to them and are set once,
    // in the constructor.
    ui::LayoutGroup* types_ = nullptr;
    std::array<ui::Radio*, 4> radios_{};
    // Refers to the radios without owning them; the destructor empties it first.
    ui::ToggleGroup group_;
    ui::LayoutGroup* calculation_ = nullptr;
    theme::FittedImage* giveIcon_ = nullptr;
    theme::FittedImage* getIcon_ = nullptr;
    ui::Label* give_ = nullptr;
    ui::Label* get_ = nullptr;
    ui::Slider* slider_ = nullptr;
    ui::Label* scarcity_ = nullptr;
    theme::ExtendedButton* button_ = nullptr;
    // The style last given to the button. It starts green like the button itself, but the label
    // stays unset until showExchangeButton or showBuyButton is called.
    std::string buttonStyle_ = GREEN;
    // Follows the visibility of the scarcity text, which the constructor hides; showScarcity and
    // showExtendedButton must change both together.
    bool scarcityShown_ = false;
    sigc::signal<void()> exchangeTriggered_, sliderChanged_, typeChanged_;
};

}  // namespace qx::market
