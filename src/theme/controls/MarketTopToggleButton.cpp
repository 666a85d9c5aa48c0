/*
 * Keeps the tab's icon and border line fitted to the tab's size on each draw pass. The icon
 * belongs to the base button and iconPicture_ only observes it, while the border line is a direct
 * child. Because the icon can affect the tab's size and the size decides the icon's, draw() fits
 * it both before and after the base pass.
 */
#include "theme/controls/MarketTopToggleButton.h"

#include "platform/scene/Image.h"
#include "platform/ui/ViewUtil.h"

namespace qx::theme {

const ui::StyleSlot& MarketTopToggleButton::classStyleSlot() {
    static const ui::StyleSlot slot{"MarketTopToggleButton", &ui::ToggleButton::classStyleSlot()};
    return slot;
}

void MarketTopToggleButton::setBorderLine(std::unique_ptr<scene::Node> line) {
    if (borderLine_) {
        removeChild(*borderLine_);
        borderLine_ = nullptr;
    }
    if (line) {
        // Lets touches on the line reach the tab beneath it.
        line->setTouchable(false);
        borderLine_ = &addChild(std::move(line));
    }
    markStale(ui::Aspect::Layout);
}

void MarketTopToggleButton::setIconTexture(std::shared_ptr<scene::Texture> texture) {
    if (!texture) {
        iconPicture_ = nullptr;
        setDefaultIcon(nullptr);
        return;
    }
    auto picture = std::make_unique<scene::Image>(std::move(texture));
    iconPicture_ = picture.get();
    setDefaultIcon(std::move(picture));
}

// In a 200x80 tab the icon's box is 100x40, so a 100x100 picture becomes 40x40. The old width is
// read before readjustSize() undoes the previous fit; comparing after it would report a change
// almost every time.
bool MarketTopToggleButton::fitIcon() {
    if (!iconPicture_ || !iconPicture_->texture()) {
        return false;
    }
    const double w = actualWidth(), h = actualHeight();
    const double before = iconPicture_->width();
    iconPicture_->readjustSize();
    ui::ViewUtil::scale(*iconPicture_, w / 2, h / 2, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
    return iconPicture_->width() != before;
}

void MarketTopToggleButton::draw() {
    fitIcon();
    ToggleButton::draw();
    // Once the size settles, the second fit gives the same width and no further pass is requested.
    if (fitIcon()) {
        // The pass gave the tab another size: lay out again with the icon fitted to it.
        markStale(ui::Aspect::Layout);
    }
    if (borderLine_) {
        const double w = actualWidth(), h = actualHeight();
        ui::ViewUtil::scale(*borderLine_, w, h, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
        borderLine_->setPosition(w - borderLine_->width(), (h - borderLine_->height()) / 2);
    }
}

}  // namespace qx::theme
