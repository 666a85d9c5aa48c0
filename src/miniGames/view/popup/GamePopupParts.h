#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Image.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TabBar.h"
#include "theme/controls/TabBarToggleButton.h"
#include "theme/popups/ViewEvents.h"

namespace qx::miniGames {

// One tab of the popup: its page's type (also the type of the event its tap sends), its
// icon and the logo the header shows while its page is current.
struct GameTabItem {
    theme::MiniGamesTabItem tab;
    std::string headerLabelTextureName;
    const std::string& type() const { return tab.type; }
};

// A tab bar whose selected tab stands out by a factor, and whose tabs may take touches in
// the gaps between them.
class ExtendedTabBar final : public ui::TabBar {
public:
    ExtendedTabBar();
    void setScaleActiveButtonSize(double scale);
    double scaleActiveButtonSize() const { return scaleActive_; }
    void setFixedMinTouchSize(bool fixed);
    bool fixedMinTouchSize() const { return fixedTouch_; }

protected:
    void draw() override;

private:
    double scaleActive_ = 1;
    bool fixedTouch_ = false;
};

// The vertical tab strip of the popup: a tab chosen by the player sends its item's type
// and then "tab_change"; a selection made by the program sends nothing.
class PopupTabPanel final : public theme::AnnouncingGroup {
public:
    static constexpr const char* TAB_CHANGE = "tab_change";

    PopupTabPanel();

    void setDataProvider(const std::vector<GameTabItem>* items);
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    const GameTabItem* selectedItem() const { return getItemByIndex(selected_); }
    // Throws std::invalid_argument "Type not found: <type>".
    void setTabSelectedIndexByType(const std::string& type);
    const GameTabItem* getItemByType(const std::string& type) const;
    const GameTabItem* getItemByIndex(int index) const;
    void setTabBarStyleName(const std::string& style);

    ExtendedTabBar& tabBar() const { return *bar_; }

protected:
    void draw() override;

private:
    void onBarChange();

    const std::vector<GameTabItem>* items_ = nullptr;
    ExtendedTabBar* bar_ = nullptr;
    int selected_ = 0;
    bool silent_ = false;
};

// The header of the mini-games popup: the current game's logo and the red close button,
// which sends the bubbling "close".
class HeaderPanel final : public theme::AnnouncingGroup {
public:
    explicit HeaderPanel(const ui::IAssetManager& assets);

    void setBackground(std::unique_ptr<scene::Node> background);
    void setImageLabelTexture(const std::string& name);
    const std::string& imageLabelTexture() const { return logoName_; }
    void setPadding(double padding);
    void setPaddingRight(double padding);
    void setLabelOffsetX(double offset);

    scene::Image* logo() const { return logo_; }
    ui::Button& closeButton() const { return *close_; }

protected:
    void draw() override;

private:
    const ui::IAssetManager& assets_;
    scene::Node* background_ = nullptr;
    scene::Image* logo_ = nullptr;
    ui::Button* close_ = nullptr;
    std::string logoName_;
    double paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0, paddingLeft_ = 0, labelOffsetX_ = 0;
};

}  // namespace qx::miniGames
