/*
 * Lays a light and a check mark over a toggle button and refreshes both on each draw pass from the
 * button's size, selection and enabled state. Both pictures are created once in the constructor
 * and stay children, so draw() only resizes, moves or hides them.
 */
#include "theme/controls/MiniGamesToggleButton.h"

#include "platform/ui/ViewUtil.h"
#include "theme/ThemeAssets.h"

namespace qx::theme {

MiniGamesToggleButton::MiniGamesToggleButton(const ui::IAssetManager& mainAssets) {
    light_ = &addChild(std::make_unique<scene::Image>(requireTexture(mainAssets, LIGHT_TEXTURE)));
    light_->setTouchable(false);
    checkMark_ = &addChild(std::make_unique<scene::Image>(requireTexture(mainAssets, CHECK_MARK_TEXTURE)));
    checkMark_->setTouchable(false);
    checkMark_->setVisible(false);
}

const ui::StyleSlot& MiniGamesToggleButton::classStyleSlot() {
    // No parent slot is passed, so there is no fallback to the general toggle button styles.
    static const ui::StyleSlot slot{"MiniGamesToggleButton"};
    return slot;
}

void MiniGamesToggleButton::draw() {
    // Icons are scaled before the base pass so that it lays them out at their fitted size; either
    // may be null.
    for (scene::Node* icon : {defaultIcon(), defaultSelectedIcon()}) {
        if (icon) {
            ui::ViewUtil::scale(*icon, actualWidth(), actualHeight(),
                                ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
        }
    }
    ToggleButton::draw();
    const double w = actualWidth();
    // The light lies over the upper part of the face, as wide as the button.
    light_->setSize(w, light_->texture()->height() * w / light_->texture()->width());
    light_->setPosition(0, 0);
    checkMark_->readjustSize();
    checkMark_->setPosition(w - checkMark_->width(), 0);
    checkMark_->setVisible(isSelected());
    setAlpha(isEnabled() ? 1.0 : DISABLED_ALPHA);
}

}  // namespace qx::theme
