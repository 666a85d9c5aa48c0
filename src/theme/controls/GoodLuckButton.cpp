/*
 * Lays two untouchable pictures over the button, the light added after the grid, and fits both to
 * the button's width after each base draw.
 */
#include "theme/controls/GoodLuckButton.h"

#include "theme/ThemeAssets.h"

namespace qx::theme {

GoodLuckButton::GoodLuckButton(const ui::IAssetManager& mainAssets) {
    setPadding(PADDING);
    grid_ = &addChild(std::make_unique<scene::TiledImage>(requireTexture(mainAssets, GRID_TEXTURE)));
    grid_->setTouchable(false);
    light_ = &addChild(std::make_unique<scene::Image>(requireTexture(mainAssets, LIGHT_TEXTURE)));
    light_->setTouchable(false);
}

const ui::StyleSlot& GoodLuckButton::classStyleSlot() {
    static const ui::StyleSlot slot{"GoodLuckButton"};
    return slot;
}

void GoodLuckButton::draw() {
    Button::draw();
    const double w = actualWidth(), h = actualHeight();
    grid_->setSize(w, h);
    // The height follows the texture's proportions: a 200 by 50 light on a button 100 wide becomes
    // 25 high.
    light_->setSize(w, light_->texture()->height() * w / light_->texture()->width());
    setAlpha(isEnabled() ? 1.0 : DISABLED_ALPHA);
}

}  // namespace qx::theme
