/*
 * Builds the strips that make up a mini game frame: the bet stepper, the footer with the play
 * button, and the message panel. Constructors create the children once, hand them to the container
 * and keep plain pointers to them. In the stepper and the message panel, setters change the
 * content and mark the data stale, and draw() then works out the positions. Text and amounts are
 * validated inside draw() before their sizes are read, since the centring depends on them. The
 * footer only announces its taps and currency changes as events, leaving the bet itself to its
 * listeners.
 */
#include "miniGames/view/components/MiniGameParts.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"
#include "theme/ThemeConstants.h"

namespace qx::miniGames {

std::unique_ptr<scene::Image> picture(const ui::IAssetManager& assets, const std::string& name) {
    auto image = std::make_unique<scene::Image>(assets.getTexture(name));
    // Pictures lie over buttons and panels, so they must not take the touches meant for those.
    image->setTouchable(false);
    // The size comes from the texture, so an image without one is left as it is.
    if (image->texture()) {
        image->readjustSize();
    }
    return image;
}

namespace {

std::unique_ptr<ui::Label> makeLabel(const std::string& style) {
    auto l = std::make_unique<ui::Label>();
    l->setStyleName(style);
    l->setTouchable(false);
    return l;
}

}  // namespace

// ---- Bet stepper.

BetStepper::BetStepper(ui::IAssetManager& assets) : assets_(assets) {
    // The loop runs over the addresses of the member pointers, so each pass fills in one member.
    // The backgrounds are added before the amounts and captions and therefore lie beneath them.
    for (auto** bg : {&balanceBg_, &betBg_}) {
        auto image =
            std::make_unique<scene::Image>(assets.getDefaultHorizontalScale3GridTexture("balance_bg"));
        image->setTouchable(false);
        *bg = &addChild(std::move(image));
    }
    for (auto** amount : {&balance_, &bet_}) {
        auto container = std::make_unique<CurrencyContainer>();
        container->setStyleName("style_name_mini_games_currency_container");
        // No icon size of its own: the icon follows the height less the paddings.
        container->setDefaultIconSize(NAN);
        container->setHorizontalAlign(CurrencyContainer::ALIGN_CENTER);
        container->setPadding(AMOUNT_PADDING);
        container->setHeight(AMOUNT_HEIGHT);
        container->setTouchable(false);
        *amount = &addChild(std::move(container));
    }
    balanceCaption_ = &addChild(makeLabel("theme_style_name_label_semilarge_centered"));
    betCaption_ = &addChild(makeLabel("theme_style_name_label_semilarge_centered"));
}

void BetStepper::setLabelBalanceText(const std::string& text) {
    // Setting the same text again is skipped, so repeated updates do not cause a new layout.
    if (text != balanceCaption_->text()) {
        balanceCaption_->setText(text);
        markStale(ui::Aspect::Data);
    }
}

void BetStepper::setLabelBetText(const std::string& text) {
    if (text != betCaption_->text()) {
        betCaption_->setText(text);
        markStale(ui::Aspect::Data);
    }
}

// iconName is the caller's own record of the icon last set, balanceIcon_ or betIcon_, and is
// updated here. The texture is looked up only when the name changes, while the text is set on each
// call.
void BetStepper::setAmount(CurrencyContainer& amount, std::string& iconName, const std::string& text,
                           const std::string& icon) {
    amount.setText(text);
    if (icon != iconName) {
        iconName = icon;
        amount.setIconTexture(assets_.getTexture(icon));
    }
    markStale(ui::Aspect::Data);
}

void BetStepper::setBalance(const std::string& text, const std::string& iconTexture) {
    setAmount(*balance_, balanceIcon_, text, iconTexture);
}

void BetStepper::setBet(const std::string& text, const std::string& iconTexture) {
    setAmount(*bet_, betIcon_, text, iconTexture);
}

void BetStepper::draw() {
    const double h = actualHeight();
    // The buttons are made square before the base class draws, so it works with their final size;
    // the positions it gives them are replaced below. Either button may be null.
    for (ui::Button* button : {decrementButton(), incrementButton()}) {
        if (button) {
            button->setSize(h, h);
        }
    }
    theme::BetStepper::draw();
    const double w = actualWidth();
    if (decrementButton() && incrementButton()) {
        decrementButton()->setPosition(0, 0);
        incrementButton()->setPosition(w - h, 0);
        // At the minimum the minus is off and at the maximum the plus is off; if the two limits
        // are equal, both are off.
        decrementButton()->setEnabled(isEnabled() && value() != minimum());
        incrementButton()->setEnabled(isEnabled() && value() != maximum());
    }
    // With a width of 420 and a height of 40, left is 60, right is 360 and region is 300. On a
    // stepper too narrow for its buttons and gaps, region is held at 0 instead of going negative.
    const double left = h + BUTTON_GAP, right = w - h - BUTTON_GAP;
    const double region = std::max(0.0, right - left);
    if (auto* background = backgroundSkin()) {
        background->setPosition(left, 0);
        background->setWidth(region);
        background->setHeight(h);
    }
    // Three spaces of 1/15 and two amounts of 2/5 fill the region exactly. For a region of 300
    // from 60, a space is 20 and an amount 120, so the amounts start at 80 and 220 and the last
    // ends at 340, a space short of the right edge.
    const double space = region / 15, amountW = region * 0.4;
    const double y = h - AMOUNT_BOTTOM - AMOUNT_HEIGHT;
    const double xs[2] = {left + space, left + 2 * space + amountW};
    CurrencyContainer* amounts[2] = {balance_, bet_};
    scene::Image* backgrounds[2] = {balanceBg_, betBg_};
    ui::Label* captions[2] = {balanceCaption_, betCaption_};
    for (int i = 0; i < 2; ++i) {
        backgrounds[i]->setPosition(xs[i], y);
        backgrounds[i]->setSize(amountW, AMOUNT_HEIGHT);
        amounts[i]->setWidth(amountW);
        amounts[i]->setPosition(xs[i], y);
        // Both are validated here because the caption's actual width is needed next: a caption 80
        // wide over an amount of 120 is shifted by 20.
        amounts[i]->validate();
        captions[i]->validate();
        captions[i]->setPosition(xs[i] + (amountW - captions[i]->actualWidth()) / 2, 0);
    }
}

// ---- Bottom panel.

BottomPanel::BottomPanel(ui::IAssetManager& assets) {
    auto background =
        std::make_unique<scene::Image>(assets.getDefaultHorizontalScale3GridTexture("game_popup_footer"));
    background->setTouchable(false);
    background_ = &addChild(std::move(background));
    auto toggle = [&](const char* icon) {
        auto t = std::make_unique<theme::MiniGamesToggleButton>(assets);
        t->setDefaultIcon(picture(assets, icon));
        t->setHasLabelRenderer(false);
        return t;
    };
    chips_ = &addChild(toggle("market_chips_4_small"));
    auto play = std::make_unique<theme::GoodLuckButton>(assets);
    play->setStyleName("style_name_mini_games_goodluck_button_green");
    play_ = &addChild(std::move(play));
    coins_ = &addChild(toggle("market_coins_4_small"));
    // The order sets the meaning of the index: chips are 0 and coins are 1, as isChipsSelected()
    // and setIsChipsSelected() expect.
    group_.addItem(*chips_);
    group_.addItem(*coins_);
    // One currency must stay chosen, because isChipsSelected() has only two answers and would
    // report an empty choice as coins.
    group_.setIsSelectionRequired(true);
    group_.setSelectedIndex(0);
    // Connected after the first selection, so choosing chips at the start is not announced as a
    // change.
    group_.changed().connect([this] { theme::announce(*this, BET_CURRENCY_CHANGE, true); });
    play_->triggered().connect([this] { theme::announce(*this, PLAY_BUTTON_TRIGGERED, true); });
}

BottomPanel::~BottomPanel() {
    // The toggles are children of the base class and outlive group_, so they are taken out of the
    // group while both still exist.
    group_.removeAllItems();
}

bool BottomPanel::isChipsSelected() const {
    return group_.selectedIndex() == 0;
}

void BottomPanel::setIsChipsSelected(bool chips) {
    group_.setSelectedIndex(chips ? 0 : 1);
}

bool BottomPanel::buttonPlayIsEnabled() const {
    return play_->isEnabled();
}

void BottomPanel::setButtonPlayIsEnabled(bool enabled) {
    play_->setEnabled(enabled);
}

void BottomPanel::setButtonPlayLabel(const std::string& label) {
    play_->setLabel(label);
}

void BottomPanel::setButtonPlayStyleName(const std::string& style) {
    if (!play_->hasStyleName(style)) {
        play_->setStyleName(style);
    }
}

void BottomPanel::draw() {
    const double w = actualWidth(), h = actualHeight();
    background_->setSize(w, h);
    const double itemH = h * 0.8;
    const double widths[3] = {w * 0.25, w * 0.47, w * 0.25};
    ui::Control* items[3] = {chips_, play_, coins_};
    // The three widths take 97% of the strip and the rest is split into four equal gaps. At a
    // width of 400 the items are 100, 188 and 100 wide with gaps of 3, and start at 3, 106 and
    // 297.
    const double gap = (w - widths[0] - widths[1] - widths[2]) / 4;
    double x = gap;
    for (int i = 0; i < 3; ++i) {
        items[i]->setSize(widths[i], itemH);
        items[i]->setPosition(x, (h - itemH) / 2);
        // The pictures over the skins stay within their button.
        items[i]->setClipRect(scene::Rect{0, 0, widths[i], itemH});
        x += widths[i] + gap;
    }
}

// ---- Middle panel.

GamesMiddlePanel::GamesMiddlePanel(ui::IAssetManager& assets, double labelWidthPart)
    : assets_(assets), labelWidthPart_(labelWidthPart) {
    // A unit quad is enough here, as draw() stretches it to the panel.
    auto background =
        std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(theme::MINI_GAMES_MESSAGE_PLATE_COLOR));
    background->setTouchable(false);
    background_ = &addChild(std::move(background));
    left_ = &addChild(picture(assets, "panel_texture_2"));
    right_ = &addChild(picture(assets, "panel_texture_2"));
    top_ = &addChild(picture(assets, "stroke_line"));
    bottom_ = &addChild(picture(assets, "stroke_line"));
    auto l = makeLabel("theme_style_name_label_large_centered");
    l->setWordWrap(true);
    label_ = &addChild(std::move(l));
    auto amount = std::make_unique<CurrencyContainer>();
    amount->setStyleName("style_name_mini_games_small_numbers_yellow_container");
    amount->setDefaultIconSize(ICON_SIZE);
    amount->setGap(ICON_GAP);
    amount->setHorizontalAlign(CurrencyContainer::ALIGN_CENTER);
    amount->setIconPosition(CurrencyContainer::ICON_RIGHT);
    amount->setTouchable(false);
    amount->setVisible(false);
    amount_ = &addChild(std::move(amount));
}

void GamesMiddlePanel::setLabelText(const std::string& text) {
    if (text != label_->text()) {
        label_->setText(text);
        markStale(ui::Aspect::Data);
    }
}

void GamesMiddlePanel::setLabelStyleName(const std::string& style) {
    if (!label_->hasStyleName(style)) {
        label_->setStyleName(style);
        markStale(ui::Aspect::Data);
    }
}

void GamesMiddlePanel::setCurrency(const std::string& text, const std::string& iconTexture) {
    amount_->setText(text);
    // As in the stepper, the texture is fetched only when the icon's name differs from the last
    // one.
    if (iconTexture != iconName_) {
        iconName_ = iconTexture;
        amount_->setIconTexture(assets_.getTexture(iconTexture));
    }
    markStale(ui::Aspect::Data);
}

void GamesMiddlePanel::setShowCurrencyContainer(bool show) {
    if (show != showCurrency_) {
        // Only the flag changes here; draw() applies the visibility together with the new label
        // position, so the two stay in step.
        showCurrency_ = show;
        markStale(ui::Aspect::Data);
    }
}

void GamesMiddlePanel::layoutSides() {
    const double w = actualWidth(), h = actualHeight();
    for (scene::Image* side : {left_, right_}) {
        // The side keeps the texture's proportions at the panel's height: a texture of 30 by 60 in
        // a panel 40 high becomes 20 wide. The height test also prevents a division by zero.
        if (side->texture() && side->texture()->height() > 0) {
            side->setSize(side->texture()->width() * h / side->texture()->height(), h);
        }
    }
    left_->setPosition(0, 0);
    // The right one mirrored.
    right_->setScaleX(-1);
    // Mirrored about its own origin, the picture extends to the left from w, so its outer edge
    // meets the panel's right edge.
    right_->setPosition(w, 0);
}

void GamesMiddlePanel::draw() {
    const double w = actualWidth(), h = actualHeight();
    background_->setSize(w, h);
    // A virtual call, so a derived panel places its own side controls in the same pass, before the
    // label is laid out.
    layoutSides();
    top_->setSize(w, top_->height());
    top_->setPosition(0, 0);
    bottom_->setSize(w, bottom_->height());
    // The same line picture serves both edges; flipped, it extends upwards from y = h and stays
    // inside the panel.
    bottom_->setScaleY(-1);
    bottom_->setPosition(0, h);
    const double labelW = w * labelWidthPart_;
    // The width must be fixed before validate(), because the wrapped text's height, read further
    // down, depends on it.
    label_->setWidth(labelW);
    label_->setMaxWidth(labelW);
    label_->validate();
    amount_->setVisible(showCurrency_);
    double amountH = 0;
    if (showCurrency_) {
        amount_->setWidth(w);
        amount_->validate();
        amountH = amount_->actualHeight();
    }
    const double labelH = label_->actualHeight();
    // The label and the amount are centred as one block. In a panel 100 high, a label of 40 and an
    // amount of 27 with the gap of 3 make 70, so the label starts at 15 and the amount at 58. With
    // the amount hidden the label alone is centred, at 30.
    const double total = showCurrency_ ? labelH + AMOUNT_GAP + amountH : labelH;
    const double top = (h - total) / 2;
    label_->setPosition((w - labelW) / 2, top);
    if (showCurrency_) {
        amount_->setPosition(0, top + labelH + AMOUNT_GAP);
    }
}

}  // namespace qx::miniGames
