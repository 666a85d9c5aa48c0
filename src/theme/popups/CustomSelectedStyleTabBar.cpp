/*
 * Keeps the two style names right by running one marking pass whenever the selection changes, a
 * validation ends or a name is set.
 */
#include "theme/popups/CustomSelectedStyleTabBar.h"

namespace qx::theme {

CustomSelectedStyleTabBar::CustomSelectedStyleTabBar() {
    changed_ = changed().connect([this] { markTabs(); });
    // The tabs are made in a layout pass.
    validated_ = validated().connect([this] { markTabs(); });
}

CustomSelectedStyleTabBar::~CustomSelectedStyleTabBar() {
    changed_.disconnect();
    validated_.disconnect();
}

void CustomSelectedStyleTabBar::setDefaultTabStyleName(std::string name) {
    defaultName_ = std::move(name);
    markTabs();
}

void CustomSelectedStyleTabBar::setSelectedTabStyleName(std::string name) {
    selectedName_ = std::move(name);
    markTabs();
}

// Can be repeated freely, since names are touched only where they differ. With index 1 of three
// tabs, tab 1 gets the selected name and tabs 0 and 2 the default one. An empty name is skipped.
void CustomSelectedStyleTabBar::markTabs() {
    const int selected = selectedIndex();
    for (std::size_t i = 0; i < numTabs(); ++i) {
        ui::ToggleButton* tab = tabAt(i);
        const bool isSelected = int(i) == selected;
        const std::string& drop = isSelected ? defaultName_ : selectedName_;
        const std::string& keep = isSelected ? selectedName_ : defaultName_;
        if (!drop.empty() && tab->hasStyleName(drop)) {
            tab->removeStyleName(drop);
        }
        if (!keep.empty() && !tab->hasStyleName(keep)) {
            tab->addStyleName(keep);
        }
    }
}

}  // namespace qx::theme
