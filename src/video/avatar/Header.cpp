/*
 * Shows one or two amounts side by side on a strip. The first label is written by a counter that
 * can step towards a new value; the second exists just while showBalance_ is set. Changes to size,
 * to the second label or to its amount end in layout(), which sets positions and rewrites the
 * second amount, while the first is left to the counter.
 */
#include "video/avatar/Header.h"

#include <cmath>

#include "core/format/NumberFormatter.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/ShiftingTextField.h"
#include "theme/controls/ShiftingTextFieldDefaultFormatter.h"
#include "video/avatar/StripBackground.h"

namespace qx::video {

Header::Header(const AvatarEnvironment& environment, double width, double height)
    : environment_(environment), width_(width), height_(height) {
    background_ = &addChild(stripBackground(*environment_.assets, BACKGROUND));
    balance_ = &addChild(std::make_unique<ui::Label>());
    balance_->setStyleName(BALANCE_STYLE);
    // The counter writes into balance_, a child owned by the Container base. Members are destroyed
    // before the base, so the counter is gone before its label. The update to 0 gives the label a
    // text before any balance arrives.
    counter_ = std::make_unique<theme::ShiftingTextField>(
        *environment_.runtime, balance_,
        std::make_shared<theme::ShiftingTextFieldDefaultFormatter>(true, true));
    counter_->update(0);
    layout();
}

Header::~Header() = default;

void Header::setHeaderSize(double width, double height) {
    width_ = width;
    height_ = height;
    layout();
}

void Header::updateBalance(double balance, bool animate) {
    // NaN is turned into 0 here, so the counter is not given a target it could never count to.
    const double value = std::isnan(balance) ? 0 : balance;
    if (animate) {
        counter_->tween(value, COUNT_STEPS);
    } else {
        counter_->update(value);
    }
}

void Header::clear() {
    counter_->update(0);
}

double Header::shownBalance() const {
    return counter_->value();
}

void Header::setShowBalance(bool show) {
    // Without this return a second call with true would add another label and lose the pointer to
    // the first.
    if (show == showBalance_) {
        return;
    }
    showBalance_ = show;
    if (show) {
        common_ = &addChild(std::make_unique<ui::Label>());
        common_->setStyleName(COMMON_STYLE);
        // Without a texture the label simply has no background.
        if (auto texture = environment_.assets->getDefaultHorizontalScale3GridTexture(BALANCE_BACKGROUND)) {
            common_->setBackgroundSkin(std::make_unique<scene::Image>(texture));
        }
    } else if (common_) {
        common_->removeFromParent();
        common_ = nullptr;
    }
    layout();
}

void Header::setCommonAmount(double amount) {
    if (amount == commonAmount_) {
        return;
    }
    // The amount is kept even while the second label is absent; layout() writes it once
    // setShowBalance(true) creates the label.
    commonAmount_ = amount;
    layout();
}

void Header::dispose() {
    counter_->dispose();
}

void Header::layout() {
    background_->setSize(width_, height_);
    const double labelHeight = height_ * LABEL_HEIGHT_PART;
    const double top = (height_ - labelHeight) / 2;
    // For a strip 100 by 10 the labels are 9.8 high and start at 0.1. A lone balance is 100 wide;
    // with the second label both are 50 wide, the second at x = 50.
    const double labelWidth = common_ ? width_ / 2 : width_;
    balance_->setSize(labelWidth, labelHeight);
    balance_->setPosition(0, top);
    if (common_) {
        common_->setSize(labelWidth, labelHeight);
        common_->setPosition(labelWidth, top);
        common_->setText(format::NumberFormatter::formatWithoutSeparators(commonAmount_));
    }
}

}  // namespace qx::video
