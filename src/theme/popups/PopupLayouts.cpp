/*
 * Builds empty layout groups for popup contents, each with a new layout object of its own, so
 * changing one group's gap leaves the others alone. The gap lies along the stacking direction, the
 * centring across it.
 */
#include "theme/popups/PopupLayouts.h"

#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::theme {

std::unique_ptr<ui::LayoutGroup> makePopupRow(double gap) {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(gap);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    auto row = std::make_unique<ui::LayoutGroup>();
    row->setLayout(layout);
    return row;
}

std::unique_ptr<ui::LayoutGroup> makePopupColumn(double gap) {
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(gap);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    auto column = std::make_unique<ui::LayoutGroup>();
    column->setLayout(layout);
    return column;
}

}  // namespace qx::theme
