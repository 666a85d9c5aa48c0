/*
 * Draws two equal squares whose side is the block's width, pinned to its top and bottom edges.
 * Setters only mark styles stale; draw() does the measuring and placing.
 */
#include "theme/controls/DotsBlock.h"

namespace qx::theme {

DotsBlock::DotsBlock() = default;
DotsBlock::~DotsBlock() = default;

void DotsBlock::setColor(std::uint32_t rgb) {
    if (rgb != color_) {
        color_ = rgb;
        markStale(ui::Aspect::Styles);
    }
}

void DotsBlock::setGap(double gap) {
    if (gap != gap_) {
        gap_ = gap;
        markStale(ui::Aspect::Styles);
    }
}

void DotsBlock::initialize() {
    upper_ = &addChild(std::make_unique<scene::Quad>(2, 2));
    lower_ = &addChild(std::make_unique<scene::Quad>(2, 2));
    upper_->setTouchable(false);
    lower_->setTouchable(false);
}

void DotsBlock::draw() {
    bool resized = isStale(ui::Aspect::Size);
    if (needsWidth() || needsHeight() || needsMinWidth() || needsMinHeight()) {
        // New dots of 2 with the default gap of 5 measure 2 by 9. The call stands left of the ||
        // so that it runs even when resized is already true.
        resized = saveMeasurements(upper_->width(), upper_->height() * 2 + gap_, 1, 1) || resized;
    }
    if (resized) {
        const double side = actualWidth();
        upper_->setSize(side, side);
        lower_->setSize(side, side);
        upper_->setPosition(0, 0);
        // In a block 4 wide and 20 high, the lower dot sits at 16.
        lower_->setPosition(0, actualHeight() - side);
    }
    if (isStale(ui::Aspect::Styles)) {
        upper_->setColor(scene::Color::rgb(color_));
        lower_->setColor(scene::Color::rgb(color_));
    }
}

}  // namespace qx::theme
