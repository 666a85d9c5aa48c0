#pragma once

#include <optional>
#include <string>

#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/ToggleButton.h"

namespace qx::theme {

// A tab of the mini-games popup's side bar: whenever its styles, state or size
// change it fits its current icon into a square of 0.8 times its height.
class TabBarToggleButton : public ui::ToggleButton {
public:
    static constexpr double ICON_PART = 0.8;

protected:
    void draw() override;
};

// An item of that tab bar: the tab shows the main set's texture of that name.
struct MiniGamesTabItem {
    std::string type;
    std::optional<std::string> defaultIconTexture;
};

// Sets a tab from its item: the item's icon texture on the tab's own icon picture (taking
// the texture's size), a new picture when it has none, and no icon for an item without one.
void setMiniGamesTabIcon(ui::ToggleButton& tab, const MiniGamesTabItem* item,
                         const ui::IAssetManager& mainAssets);

}  // namespace qx::theme
