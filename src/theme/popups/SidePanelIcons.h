#pragma once

#include "platform/ui/lists/Scroller.h"
#include "theme/popups/BaseSidePanel.h"

namespace qx::theme {

// Icon tabs: square tabs tabHeight (SHP 15) on a side, each styled by its item's style
// name; a tap announces "tab_triggered" before the selection change it causes. Items
// added or removed one by one place the bar again: fewer than MAX_ICONS_WITHOUT_GAP are
// centred with a gap of SHP(2), more start at the top with none and scroll when taller
// than the panel.
class SidePanelIcons : public BaseSidePanel {
public:
    static constexpr int MAX_ICONS_WITHOUT_GAP = 5;
    static constexpr const char* TAB_TRIGGERED = "tab_triggered";
    static constexpr double TAB_HEIGHT_SHP = 15;
    static constexpr double GAP_SHP = 2;

    explicit SidePanelIcons(const PopupEnvironment& environment);
    ~SidePanelIcons() override;

    ui::ScrollContainer& scroller() const { return *holder_; }

protected:
    std::unique_ptr<ui::TabBar> createTabBar() override;
    void placeTabBar(std::unique_ptr<ui::TabBar> bar) override;
    void itemsChanged() override;
    void draw() override;

private:
    ui::ScrollContainer* holder_ = nullptr;
    sigc::connection barResized_;
    bool centred_ = false;
};

}  // namespace qx::theme
