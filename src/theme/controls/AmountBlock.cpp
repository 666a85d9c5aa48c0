/*
 * Lays out two labels, the old amount on the left and the new one on the right, centred as a group
 * over an optional background. The text and style setters only store a value and mark an aspect
 * stale if it changed. initialize() creates the labels; draw() hands them the stored values,
 * measures them and places everything.
 */
#include "theme/controls/AmountBlock.h"

#include <algorithm>

namespace qx::theme {

AmountBlock::AmountBlock() = default;
AmountBlock::~AmountBlock() = default;

void AmountBlock::setAmount(std::string text) {
    if (text != amount_) {
        amount_ = std::move(text);
        markStale(ui::Aspect::Data);
    }
}

void AmountBlock::setOldAmount(std::string text) {
    if (text != oldAmount_) {
        oldAmount_ = std::move(text);
        markStale(ui::Aspect::Data);
    }
}

void AmountBlock::setAmountLabelStyleName(std::string name) {
    if (name != amountStyle_) {
        amountStyle_ = std::move(name);
        markStale(ui::Aspect::Styles);
    }
}

void AmountBlock::setOldAmountLabelStyleName(std::string name) {
    if (name != oldAmountStyle_) {
        oldAmountStyle_ = std::move(name);
        markStale(ui::Aspect::Styles);
    }
}

void AmountBlock::setBackgroundSkin(std::unique_ptr<scene::Node> skin) {
    // When the style is restricted, the skin passed in is destroyed on return and the present
    // background stays.
    if (styleRestricted("backgroundSkin")) {
        return;
    }
    background_ = replaceSkin(background_, std::move(skin));
    markStale(ui::Aspect::Skin);
}

void AmountBlock::initialize() {
    oldAmountLabel_ = &addChild(std::make_unique<CrossLineLabel>());
    amountLabel_ = &addChild(std::make_unique<ui::Label>());
}

void AmountBlock::draw() {
    if (isStale(ui::Aspect::Styles)) {
        // An empty name means none was given, so the label keeps the style it has.
        if (!amountStyle_.empty()) {
            amountLabel_->setStyleName(amountStyle_);
        }
        if (!oldAmountStyle_.empty()) {
            oldAmountLabel_->setStyleName(oldAmountStyle_);
        }
    }
    amountLabel_->setText(amount_);
    oldAmountLabel_->setText(oldAmount_);
    // Validated before their sizes are read below, so that the measurements belong to the new
    // texts and styles.
    amountLabel_->validate();
    oldAmountLabel_->validate();
    const bool both = !amount_.empty() && !oldAmount_.empty();
    const double oldW = oldAmount_.empty() ? 0 : oldAmountLabel_->actualWidth();
    const double newW = amount_.empty() ? 0 : amountLabel_->actualWidth();
    const double contentW = oldW + (both ? GAP : 0) + newW;
    const double contentH = std::max(oldAmount_.empty() ? 0 : oldAmountLabel_->actualHeight(),
                                     amount_.empty() ? 0 : amountLabel_->actualHeight());
    // Amounts 30 and 40 wide give 30 + 6 + 40 = 76, saved as 80; the new amount alone gives 44,
    // with no gap.
    saveMeasurements(contentW + 2 * PADDING, contentH + 2 * PADDING);
    const double w = actualWidth(), h = actualHeight();
    const double left = (w - contentW) / 2;
    oldAmountLabel_->setVisible(!oldAmount_.empty());
    amountLabel_->setVisible(!amount_.empty());
    oldAmountLabel_->setPosition(left, (h - oldAmountLabel_->actualHeight()) / 2);
    amountLabel_->setPosition(left + oldW + (both ? GAP : 0), (h - amountLabel_->actualHeight()) / 2);
    if (background_) {
        background_->setPosition(0, 0);
        background_->setWidth(w);
        background_->setHeight(h);
    }
}

}  // namespace qx::theme
