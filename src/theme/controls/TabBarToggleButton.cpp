/*
 * Keeps a tab's icon in proportion to the tab: draw() refits it after the base class has drawn,
 * and setMiniGamesTabIcon() changes the picture and leaves the fitting to a later draw.
 */
#include "theme/controls/TabBarToggleButton.h"

#include "platform/scene/Image.h"
#include "platform/ui/ViewUtil.h"
#include "theme/ThemeAssets.h"

namespace qx::theme {

void TabBarToggleButton::draw() {
    ToggleButton::draw();
    scene::Node* icon = currentIcon();
    if (!icon || !isStale(ui::Aspect::Styles | ui::Aspect::State | ui::Aspect::Size | ui::Aspect::Skin)) {
        return;
    }
    const double side = actualHeight() * ICON_PART;
    const double before = icon->width();
    ui::ViewUtil::scale(*icon, side, side, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
    // Only a changed width asks for another layout; otherwise each pass would request the next. A
    // tab 50 high fits an 80x60 icon to 40x30.
    if (icon->width() != before) {
        // Lay the parts out again around the fitted icon.
        markStale(ui::Aspect::Layout);
    }
}

void setMiniGamesTabIcon(ui::ToggleButton& tab, const MiniGamesTabItem* item,
                         const ui::IAssetManager& mainAssets) {
    if (!item || !item->defaultIconTexture) {
        tab.removeDefaultIcon();
        return;
    }
    auto texture = requireTexture(mainAssets, *item->defaultIconTexture);
    if (auto* icon = dynamic_cast<scene::Image*>(tab.defaultIcon())) {
        icon->setTexture(std::move(texture));
        // The icon may still have its fitted size, so it first takes the new texture's size; the
        // Styles mark then makes a TabBarToggleButton fit it again.
        icon->readjustSize();
        tab.markStale(ui::Aspect::Styles);
    } else {
        tab.setDefaultIcon(std::make_unique<scene::Image>(std::move(texture)));
    }
}

}  // namespace qx::theme
