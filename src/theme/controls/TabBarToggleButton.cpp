#include "theme/controls/TabBarToggleButton.h"

#include "platform/ui/ViewUtil.h"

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
    if (icon->width() != before) {
        // Lay the parts out again around the fitted icon.
        markStale(ui::Aspect::Layout);
    }
}

}  // namespace qx::theme
