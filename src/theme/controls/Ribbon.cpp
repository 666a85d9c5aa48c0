/*
 * Setters store a value and mark Styles stale; draw() later carries everything over to the child
 * nodes in one pass. The background and icon are children held through plain pointers, and
 * replace() swaps them at once, leaving their placing to the next draw. draw() depends on the
 * label that initialize() makes, and works in a fixed order: stacking, measuring, stretching the
 * background, fitting the icon, then placing the label beside it.
 */
#include "theme/controls/Ribbon.h"

#include <algorithm>

#include "platform/scene/Image.h"
#include "platform/ui/ViewUtil.h"

namespace qx::theme {

Ribbon::Ribbon() = default;
Ribbon::~Ribbon() = default;

void Ribbon::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        markStale(ui::Aspect::Styles);
    }
}

void Ribbon::setTextStyleName(std::string name) {
    if (name != textStyleName_) {
        textStyleName_ = std::move(name);
        markStale(ui::Aspect::Styles);
    }
}

void Ribbon::setPadding(double p) {
    for (int side = 0; side < 4; ++side) {
        setPaddingAt(side, p);
    }
}

// side indexes padding_ directly, so it must be 0 to 3 (top, right, bottom, left).
void Ribbon::setPaddingAt(int side, double p) {
    if (p != padding_[side]) {
        padding_[side] = p;
        markStale(ui::Aspect::Styles);
    }
}

void Ribbon::setGap(double gap) {
    if (gap != gap_) {
        gap_ = gap;
        markStale(ui::Aspect::Styles);
    }
}

void Ribbon::setColorBackGround(std::uint32_t rgb) {
    if (rgb != colorBackGround_) {
        colorBackGround_ = rgb;
        markStale(ui::Aspect::Styles);
    }
}

// slot is a reference to background_ or icon_ itself, so the member follows the swap. The old node
// leaves the child list before the new one enters, and its ownership passes to the caller; a null
// next just empties the slot.
std::unique_ptr<scene::Node> Ribbon::replace(scene::Node*& slot, std::unique_ptr<scene::Node> next) {
    std::unique_ptr<scene::Node> old;
    if (slot) {
        old = removeChild(*slot);
        slot = nullptr;
    }
    if (next) {
        next->setTouchable(false);
        slot = &addChild(std::move(next));
    }
    markStale(ui::Aspect::Styles);
    return old;
}

std::unique_ptr<scene::Node> Ribbon::setBackGroundImage(std::unique_ptr<scene::Node> background) {
    if (styleRestricted("backGroundImage")) {
        return nullptr;  // the view's own wins: the theme's offer goes
    }
    return replace(background_, std::move(background));
}

std::unique_ptr<scene::Node> Ribbon::setIconImage(std::unique_ptr<scene::Node> icon) {
    // The refused icon is destroyed with the parameter on return. An empty slot also gives
    // nullptr, so the result does not tell the two cases apart.
    if (styleRestricted("iconImage")) {
        return nullptr;
    }
    return replace(icon_, std::move(icon));
}

void Ribbon::initialize() {
    label_ = &addChild(std::make_unique<ui::Label>());
}

void Ribbon::draw() {
    const bool styles = isStale(ui::Aspect::Styles);
    if (styles) {
        label_->setText(text_);
        // With an empty name the label keeps whatever style it already has.
        if (!textStyleName_.empty()) {
            label_->setStyleName(textStyleName_);
        }
        if (background_) {
            setChildIndex(*background_, 0);
        }
        setChildIndex(*label_, numChildren() - 1);
    }
    const double padX = padding_[1] + padding_[3], padY = padding_[0] + padding_[2];
    bool resized = isStale(ui::Aspect::Size);
    if (background_ && (needsWidth() || needsHeight() || needsMinWidth() || needsMinHeight())) {
        label_->validate();
        // An icon that is a control may have an unsettled size until it is validated; other nodes
        // are measured as they are.
        if (auto* c = dynamic_cast<ui::Control*>(icon_)) {
            c->validate();
        }
        // With a 40x12 label, a 16x16 icon, gap 3 and margins of 2, the content is 59x16 and the
        // ribbon asks for 63x20.
        double w = label_->width(), h = label_->height();
        if (icon_) {
            w += icon_->width() + gap_;
            h = std::max(h, icon_->height());
        }
        // saveMeasurements() stands first because || would skip the call if resized were already
        // true.
        resized = saveMeasurements(w + padX, h + padY, 0, 0) || resized;
    }
    const double w = actualWidth(), h = actualHeight();
    if ((resized || styles) && background_) {
        background_->setPosition(0, 0);
        background_->setWidth(w);
        background_->setHeight(h);
    }
    if (styles) {
        if (auto* picture = dynamic_cast<scene::Image*>(background_)) {
            picture->setTint(scene::Color::rgb(colorBackGround_));
        }
    }
    if ((resized || styles) && icon_) {
        ui::ViewUtil::scale(*icon_, w - padX, h - padY, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
        icon_->setPosition(padding_[3], padding_[0]);
        setChildIndex(*icon_, numChildren() - 1);
    }
    if (resized || styles) {
        // The label's height must be current before it is centred on the icon. In the 63x20 case
        // above the icon sits at (2, 2), so the label goes to x = 2 + 16 + 3 = 21 and y = 2 + (16
        // - 12) / 2 = 4.
        label_->validate();
        if (icon_) {
            label_->setPosition(icon_->x() + icon_->width() + gap_,
                                icon_->y() + (icon_->height() - label_->height()) / 2);
        } else {
            label_->setPosition(padding_[3], padding_[0]);
        }
    }
}

}  // namespace qx::theme
