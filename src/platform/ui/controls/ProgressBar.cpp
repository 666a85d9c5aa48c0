/*
 * Draws a bar whose fill covers the share of the range that the value has reached. Setters only
 * store what changed and mark an aspect stale; draw() then measures, stretches the background and
 * places the fill. The value is kept as given, even outside the range, and is limited only while
 * drawing. Skin sizes are noted when a skin is set, because draw() later resizes the nodes.
 */
#include "platform/ui/controls/ProgressBar.h"

#include <algorithm>

namespace qx::ui {

ProgressBar::ProgressBar() = default;

const StyleSlot& ProgressBar::classStyleSlot() {
    static const StyleSlot slot{"ProgressBar"};
    return slot;
}

void ProgressBar::setMinimum(double v) {
    if (v != min_) {
        min_ = v;
        markStale(Aspect::Data);
    }
}

void ProgressBar::setMaximum(double v) {
    if (v != max_) {
        max_ = v;
        markStale(Aspect::Data);
    }
}

void ProgressBar::setValue(double v) {
    if (v != value_) {
        value_ = v;
        markStale(Aspect::Data);
    }
}

void ProgressBar::setDirection(Direction d) {
    if (d != direction_) {
        direction_ = d;
        markStale(Aspect::Layout);
    }
}

void ProgressBar::setBackgroundSkin(std::unique_ptr<scene::Node> skin) {
    if (styleRestricted("backgroundSkin")) {
        return;
    }
    background_ = replaceSkin(background_, std::move(skin));
    if (background_) {
        // The skin's own size, taken before draw() stretches it; measuring the stretched node
        // would make the bar's last size its new natural size.
        backgroundSize_ = {background_->width(), background_->height()};
    }
    markStale(Aspect::Skin);
}

void ProgressBar::setFillSkin(std::unique_ptr<scene::Node> skin) {
    if (styleRestricted("fillSkin")) {
        return;
    }
    // The old fill goes first, so passing null simply leaves the bar without one.
    if (fill_) {
        removeChild(*fill_);
        fill_ = nullptr;
    }
    if (skin) {
        fill_ = &addChild(std::move(skin));
        fillSize_ = {fill_->width(), fill_->height()};
    }
    markStale(Aspect::Skin);
}

void ProgressBar::setPadding(double p) {
    if (styleRestricted("padding") || p == padding_) {
        return;
    }
    padding_ = p;
    markStale(Aspect::Layout);
}

void ProgressBar::draw() {
    double w = background_ ? backgroundSize_.x : 0, h = background_ ? backgroundSize_.y : 0;
    if (fill_) {
        // The fill counts only across its direction, since its length follows the value. A
        // horizontal fill 8 high with padding 2 asks for a height of 12 and no width.
        w = std::max(w, direction_ == Direction::Horizontal ? 0 : fillSize_.x + 2 * padding_);
        h = std::max(h, direction_ == Direction::Horizontal ? fillSize_.y + 2 * padding_ : 0);
    }
    saveMeasurements(w, h);
    if (background_) {
        background_->setPosition(0, 0);
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    if (fill_) {
        const double range = max_ - min_;
        // An empty range has nothing left to fill (the top level's bar): drawn full.
        const double ratio = range > 0 ? std::clamp((value_ - min_) / range, 0.0, 1.0) : 1.0;
        const double innerW = std::max(0.0, actualWidth() - 2 * padding_);
        const double innerH = std::max(0.0, actualHeight() - 2 * padding_);
        if (direction_ == Direction::Horizontal) {
            fill_->setPosition(padding_, padding_);
            fill_->setHeight(innerH);
            // For a width of 200, padding 10 and ratio 0.25, the fill is 180 * 0.25 = 45 wide.
            fill_->setWidth(innerW * ratio);
        } else {
            const double length = innerH * ratio;
            // Vertical bars grow upwards: with innerH 100, padding 10 and ratio 0.25, the fill is
            // 25 long and starts at y 85.
            fill_->setPosition(padding_, padding_ + innerH - length);
            fill_->setWidth(innerW);
            fill_->setHeight(length);
        }
        fill_->setVisible(ratio > 0);
    }
}

}  // namespace qx::ui
