/*
 * Assembles the settings popup from a side tab bar and a help button in the header. Each tab pairs
 * a page type with the class descriptor of its page, and the list is handed to the base class,
 * which this view relies on for paging. The help button only announces HELP_TRIGGERED, leaving the
 * response to a listener. The simulator's tab is not part of the initial set and is added on
 * request by addTestGameTab.
 */
#include "lobby/view/settings/PopupSettingsView.h"

#include "lobby/LobbyNeighbours.h"
#include "lobby/view/help/PopupHelpView.h"
#include "lobby/view/settings/SettingsAccountView.h"
#include "lobby/view/settings/SettingsGameView.h"
#include "lobby/view/settings/SettingsMediaView.h"
#include "lobby/view/settings/SettingsNeighbours.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Layout.h"
#include "social/model/SocialEvent.h"
#include "table/session/simulator/TestGameView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"
#include "theme/popups/ViewEvents.h"

namespace qx::lobby {

namespace {
constexpr double kHelpButton = 40;
constexpr double kHelpPicture = 25;
constexpr double kDelimiterWidth = 2;
// Used by both the game tab and the simulator's tab, so changing it alters the look of both.
constexpr const char* kGameTabStyle = "theme_style_name_tabbutton_settings_partition_game";

// The order here is the order in which the tabs are handed over: account, media, game. The type is
// the page's own CAPTION constant, so a tab and its page cannot drift apart by a retyped string.
std::vector<theme::TabItem> settingsTabs() {
    return {
        {.type = SettingsAccountView::CAPTION,
         .styleName = "theme_style_name_tabbutton_settings_partition_account",
         .titleLocaleTag = "popups.settings.account.caption",
         .clazz = &theme::PageClass::of<SettingsAccountView>()},
        {.type = SettingsMediaView::CAPTION,
         .styleName = "theme_style_name_tabbutton_settings_partition_media",
         .titleLocaleTag = "popups.settings.media.caption",
         .clazz = &theme::PageClass::of<SettingsMediaView>()},
        {.type = SettingsGameView::CAPTION,
         .styleName = kGameTabStyle,
         .titleLocaleTag = "popups.settings.game.caption",
         .clazz = &theme::PageClass::of<SettingsGameView>()},
    };
}
}  // namespace

PopupSettingsView::PopupSettingsView(const theme::PopupEnvironment& environment)
    : PopupMultiView(environment) {
    addSidePanel(true);
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    addSideButtons(theme::TabButtonsCollectionDataDescriptor::collection(settingsTabs()));

    auto help = std::make_unique<ui::Button>();
    help->setSize(kHelpButton, kHelpButton);
    // Without assets the button is still made and still works, but has no picture.
    if (environment.assets) {
        auto picture = std::make_unique<scene::Image>(environment.assets->getTexture("help"));
        picture->setSize(kHelpPicture, kHelpPicture);
        help->setDefaultIcon(std::move(picture));
    }
    // Pins the button to the header's left end, centred vertically; the delimiter's x below
    // depends on this.
    auto left = std::make_shared<ui::AnchorLayoutData>();
    left->left = 0;
    left->verticalCenter = 0;
    help->setLayoutData(left);
    help->triggered().connect([this] { theme::announce(*this, HELP_TRIGGERED); });
    // The header owns the button; the view keeps a plain pointer for helpButton, which
    // dereferences it without a check.
    help_ = &header().addChild(std::move(help));
    if (environment.assets) {
        auto delimiter =
            std::make_unique<scene::Image>(environment.assets->getTexture("basePopup_headerDelimiter"));
        delimiter->setSize(kDelimiterWidth, kHelpButton);
        delimiter->setTouchable(false);
        // Placed by hand at the button's right edge: the button starts at 0 and is 40 wide, so x
        // is 40. The y centres a line of the button's height, so a header 60 high gives (60 - 40)
        // / 2 = 10.
        delimiter->setPosition(kHelpButton, (header().explicitHeight() - kHelpButton) / 2);
        // Remains null when there are no assets, unlike the help button, which always exists.
        delimiter_ = &header().addChild(std::move(delimiter));
    }
}

PopupSettingsView::~PopupSettingsView() = default;

void PopupSettingsView::addTestGameTab() {
    // The flag is never cleared, so repeated calls leave a single simulator tab.
    if (testGame_) {
        return;
    }
    testGame_ = true;
    // Added after the constructor's three tabs. It shares the game tab's style, so its type,
    // caption and page class are what tell the two apart.
    addSidePanelTabBarItem({.type = table::TestGameView::CAPTION,
                            .styleName = kGameTabStyle,
                            .titleLocaleTag = TEST_GAME_CAPTION,
                            .clazz = &theme::PageClass::of<table::TestGameView>()});
}

}  // namespace qx::lobby
