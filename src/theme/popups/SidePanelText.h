#pragma once

#include <sigc++/connection.h>

#include "theme/popups/BaseSidePanel.h"

namespace qx::theme {

// Text tabs tabHeight (SHP 10) high, centred vertically, labelled from their items'
// locale keys, with a delimiter line above the first tab, between each two and below
// the last, redrawn at each change of the collection.
class SidePanelText : public BaseSidePanel {
public:
    static constexpr double TAB_HEIGHT_SHP = 10;
    static constexpr const char* TAB_STYLE_NAME = "theme_style_name_tabbar_popup_side_panel_text_large";
    static constexpr const char* DELIMITER_TEXTURE = "marketPopup_tabBarButtonDelimiter";

    explicit SidePanelText(const PopupEnvironment& environment);
    ~SidePanelText() override;

    // Reads every label again in the current language.
    void updateLabels();
    ui::LayoutGroup* delimiters() const { return delimiters_; }

protected:
    std::unique_ptr<ui::TabBar> createTabBar() override;
    void collectionInstalled() override;
    void draw() override;

private:
    void drawDelimiters();

    ui::LayoutGroup* delimiters_ = nullptr;
    sigc::connection collectionChanged_;
};

}  // namespace qx::theme
