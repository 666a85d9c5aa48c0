/*
 * Stacks the parts of a game page upward from the bottom edge, each sized as a fraction of the
 * view's height. build must run first, since it creates the children and stores the pointers the
 * other methods use. Stepper changes leave as BET_VALUE_CHANGE events, while texts, icons and
 * limits come in through setters that pass them on to the parts.
 */
#include "miniGames/view/components/MiniGameView.h"

#include <cmath>

#include "platform/ui/IAssetManager.h"

namespace qx::miniGames {

MiniGameView::MiniGameView(ui::IAssetManager& assets, double width, double height) : assets_(assets) {
    setSize(width, height);
}

MiniGameView::~MiniGameView() = default;

void MiniGameView::build(std::unique_ptr<GamesMiddlePanel> middle) {
    leftColumn_ = &addChild(picture(assets_, "column"));
    rightColumn_ = &addChild(picture(assets_, "column"));
    bottom_ = &addChild(std::make_unique<BottomPanel>(assets_));
    auto stepper = std::make_unique<BetStepper>(assets_);
    stepper->setStyleName("style_name_mini_game_numeric_stepper");
    stepper_ = &addChild(std::move(stepper));
    stepper_->changed().connect([this] {
        if (!settingStepper_) {
            theme::announce(*this, BET_VALUE_CHANGE);
        }
    });
    middle_ = &addChild(middle ? std::move(middle) : std::make_unique<GamesMiddlePanel>(assets_));
    middle_->setLabelStyleName("theme_style_name_label_large_centered");
}

void MiniGameView::setStepper(double minimum, double maximum, double step, double value) {
    // The limits first, so the value is clamped only once; one notice for a changed value.
    const double before = stepper_->value();
    // While this flag is up the changed() handler stays silent, so clamping inside the stepper
    // can't announce each step on its own.
    settingStepper_ = true;
    stepper_->setMinimum(minimum);
    stepper_->setMaximum(maximum);
    stepper_->setStep(step);
    stepper_->setValue(value);
    settingStepper_ = false;
    if (stepper_->value() != before) {
        theme::announce(*this, BET_VALUE_CHANGE);
    }
}

// The mediator runs the stepper from 0 to count - 1, so this is a position on the bet ladder, not
// an amount. Negatives become 0 first, as converting a negative double to unsigned is undefined.
std::uint32_t MiniGameView::valueBet() const {
    return static_cast<std::uint32_t>(std::max(0.0, stepper_->value()));
}

void MiniGameView::setBetStepperLabels(const std::string& balance, const std::string& bet) {
    stepper_->setLabelBalanceText(balance);
    stepper_->setLabelBetText(bet);
}

void MiniGameView::setBalanceCurrency(const std::string& text, const std::string& iconTexture) {
    stepper_->setBalance(text, iconTexture);
}

void MiniGameView::setBetCurrency(const std::string& text, const std::string& iconTexture) {
    stepper_->setBet(text, iconTexture);
}

// Repeats the arithmetic of layoutContent, so the two must change together. With h = 600 the
// bottom panel starts at 508, the stepper at 431 and the middle panel at 306.
double MiniGameView::middlePanelTop() const {
    const double h = actualHeight();
    const double bottomTop = h - 2 - h * 0.15;
    const double stepperTop = bottomTop - GAP - h * 0.12;
    return stepperTop - GAP - h * 0.2;
}

void MiniGameView::draw() {
    if (isStale(ui::Aspect::Size | ui::Aspect::Layout | ui::Aspect::Styles)) {
        layoutContent();
    }
}

void MiniGameView::layoutContent() {
    const double w = actualWidth(), h = actualHeight();
    const double bottomH = h * 0.15;
    bottom_->setSize(w, bottomH);
    bottom_->setPosition(0, h - 2 - bottomH);
    const double stepperH = h * 0.12;
    stepper_->setSize(w - 20, stepperH);
    stepper_->setPosition(10, bottom_->y() - GAP - stepperH);
    const double middleH = h * 0.2;
    middle_->setSize(w, middleH);
    middle_->setPosition(0, stepper_->y() - GAP - middleH);
    for (scene::Image* column : {leftColumn_, rightColumn_}) {
        if (column->texture() && column->texture()->height() > 0) {
            // Half the view's height, proportions kept: a 100 by 400 texture at h = 600 becomes 75
            // by 300.
            column->setSize(column->texture()->width() * h / 2 / column->texture()->height(), h / 2);
        }
    }
    leftColumn_->setPosition(0, 0);
    rightColumn_->setScaleX(-1);
    rightColumn_->setPosition(w, 0);
}

}  // namespace qx::miniGames
