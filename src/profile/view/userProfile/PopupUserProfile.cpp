/*
 * Keeps one table of the popup's tabs and builds the side panel from it. The first four rows
 * become tabs in the constructor; the other three are added and removed on demand. A tab is
 * identified by its type, which is also the event name the mediator listens for. The code reads
 * rows by position, so the order of the table matters.
 */
#include "profile/view/userProfile/PopupUserProfile.h"

#include "core/events/EventDataOf.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/achievements/AchievementsView.h"
#include "profile/view/blackList/BlackListView.h"
#include "profile/view/collections/CollectionsView.h"
#include "profile/view/friends/FriendsView.h"
#include "profile/view/gifts/GiftsView.h"
#include "profile/view/openedProfiles/OpenedProfilesView.h"
#include "profile/view/profile/ProfileView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"
#include "theme/popups/ViewEvents.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::profile {

namespace {

struct Tab {
    const char* type;
    const char* title;
    const char* style;
    // A function instead of the class object, so that filling the table runs no page code; the
    // class is asked for when a tab is made.
    const theme::PageClass& (*clazz)();
};

template <class T>
const theme::PageClass& pageOf() {
    return theme::PageClass::of<T>();
}

// Positions carry meaning: rows 0 to 3 are the constructor's tabs, and rows 4, 5 and 6 are read by
// addFriendsButton, addOpenedProfilesButton and addBlackListButton. A row inserted at 2 would push
// collections out of the constructor's four and make each of those methods add the wrong tab.
const Tab kTabs[] = {
    {PopupUserProfile::PROFILE, "popups.userProfilePopup.profile.title",
     "theme_style_name_tabbar_button_partition_profile", &pageOf<ProfileView>},
    {PopupUserProfile::GIFTS, "popups.userProfilePopup.gifts.title",
     "theme_style_name_tabbar_button_partition_gifts", &pageOf<GiftsView>},
    {PopupUserProfile::ACHIEVEMENTS, "popups.userProfilePopup.achievements.title",
     "theme_style_name_tabbar_button_partition_achievements", &pageOf<AchievementsView>},
    {PopupUserProfile::COLLECTIONS, "popups.userProfilePopup.collections.title",
     "theme_style_name_tabbar_button_partition_collections", &pageOf<CollectionsView>},
    {PopupUserProfile::FRIENDS, "popups.userProfilePopup.friends.title",
     "theme_style_name_tabbar_button_partition_friends", &pageOf<FriendsView>},
    {PopupUserProfile::OPENED_PROFILES, "popups.userProfilePopup.openedProfiles.title",
     "theme_style_name_tabbar_button_partition_opened_profiles", &pageOf<OpenedProfilesView>},
    {PopupUserProfile::BLACK_LIST, "popups.userProfilePopup.blackList.title",
     "theme_style_name_tabbar_button_partition_blacklist", &pageOf<BlackListView>},
};

theme::TabItem itemOf(const Tab& tab) {
    // The item stores the address of the page class, not a copy, so clazz() must return an object
    // that outlives the item.
    return {.type = tab.type, .styleName = tab.style, .titleLocaleTag = tab.title, .clazz = &tab.clazz()};
}

}  // namespace

std::vector<const char*> PopupUserProfile::tabTypes() {
    std::vector<const char*> types;
    // Lists the types of all rows, whether or not their tabs are on the panel, so listeners can be
    // set before a tab is added.
    for (const Tab& tab : kTabs) {
        types.push_back(tab.type);
    }
    return types;
}

PopupUserProfile::PopupUserProfile(const theme::PopupEnvironment& environment) : PopupMultiView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    // addButton and removeButton require the side panel, so it is made here, before either can be
    // called.
    addSidePanel(true);
    std::vector<theme::TabItem> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(itemOf(kTabs[i]));
    }
    addSideButtons(theme::TabButtonsCollectionDataDescriptor::collection(std::move(items)));
}

PopupUserProfile::~PopupUserProfile() = default;

void PopupUserProfile::addButton(const std::string& titleLocaleTag, const std::string& type,
                                 const std::string& styleName, const theme::PageClass& clazz) {
    // Only the type is compared: a repeated call with another title or style leaves the present
    // tab unchanged.
    if (requireSidePanel().isTabBarItemExists(type)) {
        return;
    }
    addSidePanelTabBarItem(
        {.type = type, .styleName = styleName, .titleLocaleTag = titleLocaleTag, .clazz = &clazz});
}

void PopupUserProfile::removeButton(const std::string& type) {
    if (requireSidePanel().isTabBarItemExists(type)) {
        removeSidePanelTabBarItem(type);
    }
    // Runs even if no such tab was there, so each call ends with index 0 selected.
    resetTabbarIndex();
}

void PopupUserProfile::resetTabbarIndex() {
    setSidePanelTabBarSelectedIndex(0);
}

void PopupUserProfile::addFriendsButton() {
    addButton(kTabs[4].title, kTabs[4].type, kTabs[4].style, kTabs[4].clazz());
}

void PopupUserProfile::addOpenedProfilesButton() {
    addButton(kTabs[5].title, kTabs[5].type, kTabs[5].style, kTabs[5].clazz());
}

void PopupUserProfile::addBlackListButton() {
    addButton(kTabs[6].title, kTabs[6].type, kTabs[6].style, kTabs[6].clazz());
}

std::size_t PopupUserProfile::tabCount() const {
    const auto* panel = sidePanel();
    // A missing panel or data provider counts as no tabs.
    return panel && panel->dataProvider() ? panel->dataProvider()->length() : 0;
}

const theme::TabItem* PopupUserProfile::tabAt(int index) const {
    return sidePanel() ? sidePanel()->getItemByIndex(index) : nullptr;
}

}  // namespace qx::profile
