/*
 * Lays a line picture over the label's text and fits it again on each draw, after the base label
 * has drawn, because the text's measured size decides the line's length, place and angle. The
 * setters only store state and mark it stale.
 */
#include "theme/controls/CrossLineLabel.h"

#include <cmath>

namespace qx::theme {

CrossLineLabel::CrossLineLabel() = default;
CrossLineLabel::~CrossLineLabel() = default;

const ui::StyleSlot& CrossLineLabel::classStyleSlot() {
    static const ui::StyleSlot slot{"CrossLineLabel"};
    return slot;
}

void CrossLineLabel::setCrossLineSkin(std::unique_ptr<scene::Node> line) {
    if (styleRestricted("crossLineSkin")) {
        return;
    }
    if (line_) {
        removeChild(*line_);
        line_ = nullptr;
    }
    if (line) {
        line->setTouchable(false);
        // Kept from the picture as supplied, because draw() sets the line's height from this value
        // each time.
        lineThickness_ = line->height();
        line_ = &addChild(std::move(line));
    }
    markStale(ui::Aspect::Skin);
}

void CrossLineLabel::setIsRotationCrossLine(bool rotated) {
    if (styleRestricted("isRotationCrossLine") || rotated == rotated_) {
        return;
    }
    rotated_ = rotated;
    markStale(ui::Aspect::Layout);
}

void CrossLineLabel::draw() {
    Label::draw();
    if (!line_) {
        return;
    }
    ui::TextRenderer* r = textRenderer();
    const bool shown = r && !text().empty();
    line_->setVisible(shown);
    if (!shown) {
        return;
    }
    const scene::Point textSize = r->measureText(r->actualWidth());
    // The measured width is capped at the renderer's. In a renderer 100 wide, text 60 wide starts
    // at 20 when centred and at 40 when right-aligned.
    const double w = std::min(textSize.x, r->actualWidth()), h = textSize.y;
    const auto align = r->textFormat() ? r->textFormat()->align : scene::HAlign::Left;
    const double left = r->x() + (align == scene::HAlign::Center  ? (r->actualWidth() - w) / 2
                                  : align == scene::HAlign::Right ? r->actualWidth() - w
                                                                  : 0);
    // Text 40 wide and 60 high gives a rise of 30 and a length of 50; unrotated, the length is
    // just 40.
    const double rise = rotated_ ? h / 2 : 0;
    const double length = std::hypot(w, rise);
    // Clear the last pass's angle and scale before sizing, so length and thickness apply to a
    // level line. The new angle comes last, negative to lift the right end.
    line_->setRotation(0);
    line_->setScale(1);
    line_->setWidth(length);
    line_->setHeight(lineThickness_);
    line_->setPivot(length / 2, lineThickness_ / 2);
    line_->setPosition(left + w / 2, r->y() + h / 2);
    line_->setRotation(length > 0 ? -std::atan2(rise, w) : 0);
}

}  // namespace qx::theme
