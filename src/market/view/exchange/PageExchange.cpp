/*
 * Lays out the exchange page and passes its input on as three signals: type changed, slider moved,
 * button tapped. It knows no rates or balances. A listener reads exchangeType and sliderValue,
 * works out the amounts and hands them back through the setters. The middle of the page shows
 * either the calculation with its slider or the scarcity text, and showExtendedButton and
 * showScarcity switch between the two.
 */
#include "market/view/exchange/PageExchange.h"

#include <algorithm>
#include <cmath>

#include "market/model/MarketEvent.h"
#include "market/view/MarketViewServices.h"
#include "platform/scene/BitmapText.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/FittedImage.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::market {

namespace {

// Indexed by the EXCHANGE_TYPE_ constants, so the order must stay chips, respects, messages,
// coins.
constexpr const char* kExchangeTypeIcons[] = {"marketPopup_chipsIcon", "marketPopup_respectsIcon",
                                              "marketPopup_messageIcon", "marketPopup_coinsIcon"};
constexpr const char* kExchangeAmountStyle = "theme_style_name_label_giant_gold_centered";

// The one digit limit for the amounts on this page, on the type buttons as in the two boxes.
std::string shortAmount(const MarketViewContext& context, double value) {
    return context.number(value, 4);
}

// The type is not checked here and must be 0 to 3. Without the main textures the icon is made with
// a null texture and can get one later.
std::unique_ptr<theme::FittedImage> iconOf(const MarketViewContext& context, int type) {
    auto icon = std::make_unique<theme::FittedImage>(
        context.main ? context.main->getTexture(kExchangeTypeIcons[type]) : nullptr);
    icon->setScaleMode("proportionalInside");
    icon->setTouchable(false);
    return icon;
}

// The padding an amount box starts with on each side; centreGlyphs later divides twice this
// between top and bottom.
constexpr double kAmountPadding = 4;

// Searches depth first, the node itself included, and returns the first bitmap text found, or null
// when the label is drawn some other way.
const scene::BitmapText* bitmapTextIn(const scene::Node& node) {
    if (const auto* text = dynamic_cast<const scene::BitmapText*>(&node)) {
        return text;
    }
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        if (const auto* text = bitmapTextIn(*node.childAt(i))) {
            return text;
        }
    }
    return nullptr;
}

// Digits have no descenders, so a line box that hugs the font puts them in its upper part:
// the two paddings share the room so the glyphs themselves sit in the middle of the box.
void centreGlyphs(ui::Label& label) {
    // The glyphs and the height read below must belong to the text just set, so the label is
    // brought up to date first.
    label.validate();
    const auto* text = bitmapTextIn(label);
    // With no glyphs there is nothing to measure, and the infinite starting bounds below would
    // reach the paddings.
    if (text == nullptr || text->layout().glyphs.empty()) {
        return;
    }
    double top = INFINITY, bottom = -INFINITY;
    for (const auto& g : text->layout().glyphs) {
        top = std::min(top, g.y);
        bottom = std::max(bottom, g.y + g.glyph->texture->height() * g.scale);
    }
    // Glyph offsets inside the text, whatever the label's padding now.
    const double offset = text->localToGlobal({0, 0}).y - label.localToGlobal({0, 0}).y - label.paddingTop();
    const double spare = label.actualHeight() - (bottom - top);
    // Example: in a box 30 high, glyphs from 3 to 23 with offset 0 leave 10 spare, so the top
    // padding is 10 / 2 - 3 = 2 and the bottom one 8 - 2 = 6. The glyphs then run from 5 to 25.
    // The sum stays 2 * kAmountPadding, so centring does not change the room the paddings take,
    // and the clamp keeps both from going negative.
    const double paddingTop = std::clamp(spare / 2 - (offset + top), 0.0, 2 * kAmountPadding);
    label.setPaddingTop(paddingTop);
    label.setPaddingBottom(2 * kAmountPadding - paddingTop);
}

std::unique_ptr<ui::Label> amountBox(const MarketViewContext& context) {
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(kExchangeAmountStyle);
    label->setPadding(kAmountPadding);
    if (context.main) {
        label->setBackgroundSkin(context.main->getScale9Image("marketPopup_exchangeRadioDefaultBg"));
    }
    return label;
}

}  // namespace

PageExchange::PageExchange(const MarketViewContext& context) : BaseMarketView(context) {
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(5);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    setLayout(layout);

    auto types = std::make_unique<ui::LayoutGroup>();
    auto row = std::make_shared<ui::HorizontalLayout>();
    row->setGap(5);
    row->setVerticalAlign(ui::VerticalAlign::Middle);
    types->setLayout(row);
    types_ = &addChild(std::move(types));
    for (int type = 0; type < 4; ++type) {
        auto radio = std::make_unique<ui::Radio>();
        radio->setStyleName("theme_style_name_radio_new_market_exchange");
        radio->setSize(70, 70);
        if (context.main) {
            radio->setDefaultIcon(
                std::make_unique<scene::Image>(context.main->getTexture(kExchangeTypeIcons[type])));
        }
        // The row owns the radio; the array and the group only refer to it. Adding them in type
        // order makes the group's selected index equal the exchange type.
        radios_[static_cast<std::size_t>(type)] = &types_->addChild(std::move(radio));
        group_.addItem(*radios_[static_cast<std::size_t>(type)]);
    }
    group_.setIsSelectionRequired(true);
    // Chosen before the signal is wired, so the starting type is not announced; a listener has to
    // read it from exchangeType.
    group_.setSelectedIndex(EXCHANGE_TYPE_CHIPS);
    group_.changed().connect([this] { typeChanged_.emit(); });

    auto calculation = std::make_unique<ui::LayoutGroup>();
    auto calcRow = std::make_shared<ui::HorizontalLayout>();
    calcRow->setGap(5);
    calcRow->setHorizontalAlign(ui::HorizontalAlign::Center);
    calcRow->setVerticalAlign(ui::VerticalAlign::Middle);
    calculation->setLayout(calcRow);
    calculation_ = &addChild(std::move(calculation));
    // Both icons are only a starting state, until setThatExchangeTypeIcon and setExchangeTypeIcon
    // replace them.
    giveIcon_ = &calculation_->addChild(iconOf(context, EXCHANGE_TYPE_COINS));
    give_ = &calculation_->addChild(amountBox(context));
    auto equals = std::make_unique<ui::Label>();
    equals->setStyleName("theme_style_name_label_giant_bold_centered");
    equals->setText("=");
    calculation_->addChild(std::move(equals));
    get_ = &calculation_->addChild(amountBox(context));
    getIcon_ = &calculation_->addChild(iconOf(context, EXCHANGE_TYPE_MESSAGES));

    auto slider = std::make_unique<ui::Slider>();
    slider->setStyleName("theme_style_name_slider_default_horizontal");
    slider_ = &addChild(std::move(slider));
    slider_->changed().connect([this] { sliderChanged_.emit(); });

    auto scarcity = std::make_unique<ui::Label>();
    scarcity->setStyleName("theme_style_name_label_large_centered");
    scarcity->setWordWrap(true);
    scarcity_ = &addChild(std::move(scarcity));
    scarcity_->setVisible(false);

    auto button = std::make_unique<theme::ExtendedButton>();
    button->setStyleName(GREEN);
    button_ = &addChild(std::move(button));
    button_->triggered().connect([this] { exchangeTriggered_.emit(); });
}

// The radios belong to the base class's children, which outlive this body and the members, so the
// group lets go of them while they still exist.
PageExchange::~PageExchange() {
    group_.removeAllItems();
}

double PageExchange::sliderValue() const {
    return slider_->value();
}

void PageExchange::setCurrentExchangeType(int type) {
    group_.setSelectedIndex(type);
}

// A maximum below the minimum is raised to it: 10 and 3 give a range of 10 to 10 with a single
// value. The value is reset last, against the new range, so an earlier slider position is lost.
void PageExchange::setSliderModel(double minimum, double maximum, double step) {
    slider_->setMinimum(minimum);
    slider_->setMaximum(std::max(minimum, maximum));
    slider_->setStep(step);
    resetSliderValue();
}

void PageExchange::resetSliderValue() {
    slider_->setValue(slider_->minimum());
}

void PageExchange::setSliderEnabled() {
    slider_->setEnabled(true);
}

void PageExchange::setSliderDisabled() {
    slider_->setEnabled(false);
}

// Ids are the exchange types; others are ignored.
void PageExchange::setValueCurrencyById(int id, double value) {
    if (id >= 0 && id < 4) {
        radios_[static_cast<std::size_t>(id)]->setLabel(shortAmount(context(), value));
    }
}

// Changes only the look and the label. The button emits exchangeTriggered in both looks, so the
// listener must decide whether a tap means exchange or buy.
void PageExchange::showExchangeButton() {
    buttonStyle_ = GREEN;
    button_->setStyleName(GREEN);
    button_->setLabel(context().phrase("popups.market.exchange.exchangeButton"));
}

void PageExchange::showBuyButton() {
    buttonStyle_ = RED;
    button_->setStyleName(RED);
    button_->setLabel(context().phrase("popups.market.buyButtonLabel"));
}

// Undoes showScarcity by bringing back the slider and the calculation; the button itself is not
// touched.
void PageExchange::showExtendedButton() {
    scarcityShown_ = false;
    slider_->setVisible(true);
    calculation_->setVisible(true);
    scarcity_->setVisible(false);
}

// The text follows the type selected at the time of the call, so a later change of type needs
// another call. The exchange button stays visible.
void PageExchange::showScarcity() {
    scarcityShown_ = true;
    scarcity_->setText(context().phrase(exchangeType() == EXCHANGE_TYPE_COINS
                                            ? "popups.market.exchange.noBalanceChips"
                                            : "popups.market.exchange.noBalance"));
    scarcity_->setVisible(true);
    calculation_->setVisible(false);
    slider_->setVisible(false);
}

void PageExchange::setThatChangeCoins(double value) {
    give_->setText(shortAmount(context(), value));
    // Off the stage the centring is left to draw, which does both boxes.
    if (give_->stage() != nullptr) {
        centreGlyphs(*give_);
    }
}

void PageExchange::setToChangeResult(double value) {
    get_->setText(shortAmount(context(), value));
    if (get_->stage() != nullptr) {
        centreGlyphs(*get_);
    }
}

// An unknown type, or a context without the main textures, leaves the current icon in place.
void PageExchange::setThatExchangeTypeIcon(int type) {
    if (context().main && type >= 0 && type < 4) {
        giveIcon_->setTexture(context().main->getTexture(kExchangeTypeIcons[type]));
    }
}

void PageExchange::setExchangeTypeIcon(int type) {
    if (context().main && type >= 0 && type < 4) {
        getIcon_->setTexture(context().main->getTexture(kExchangeTypeIcons[type]));
    }
}

const std::string& PageExchange::giveText() const {
    return give_->text();
}
const std::string& PageExchange::getText() const {
    return get_->text();
}
const std::string& PageExchange::scarcityText() const {
    return scarcity_->text();
}

void PageExchange::draw() {
    if (isStale(ui::Aspect::Size)) {
        const double w = actualWidth(), h = actualHeight();
        // At 800 by 400 the radios are 100 square, the icons 60 by 80, the slider 400 by 40 and
        // the scarcity text 640 wide. Below a height of 160 the radios stop shrinking at 40.
        const double side = h / 4;
        for (int type = 0; type < 4; ++type) {
            auto* radio = radios_[static_cast<std::size_t>(type)];
            radio->setSize(std::max(side, 40.0), std::max(side, 40.0));
        }
        giveIcon_->setSize(w / 4 * 0.3, h / 5);
        getIcon_->setSize(w / 4 * 0.3, h / 5);
        slider_->setSize(w / 2, h / 10);
        calculation_->setSize(w / 2, h / 5);
        scarcity_->setWidth(w * 0.8);
    }
    // The new sizes are set before the base draws, and the centring comes last because it reads
    // the boxes' actual heights.
    BaseMarketView::draw();
    centreGlyphs(*give_);
    centreGlyphs(*get_);
}

}  // namespace qx::market
