#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "theme/popups/PopupMultiView.h"

namespace qx {
class CollectionModel;
class UserBaseModel;
}  // namespace qx

namespace qx::profile {

struct ProfileServices;

// The opening of the profile popup: the player shown and the tab to show first.
struct UserProfilePopupData {
    std::shared_ptr<UserBaseModel> user;
    std::optional<std::string> openPage;
    // The collection the collections page scrolls to; for the first page only.
    std::shared_ptr<CollectionModel> collectionModel;
};

// What every page of the popup receives.
struct UserProfilePagePayload {
    std::shared_ptr<UserBaseModel> user;
    std::shared_ptr<CollectionModel> collectionModel;
};

// The profile popup of one player: four icon tabs for anyone, three more for the
// signed-in player's own profile.
class PopupUserProfile final : public theme::PopupMultiView {
public:
    static constexpr double WIDTH_SHP = 118;
    static constexpr double HEIGHT_SHP = 93;
    static constexpr const char* PROFILE = "profile.caption";
    static constexpr const char* GIFTS = "gifts.caption";
    static constexpr const char* ACHIEVEMENTS = "achievements.caption";
    static constexpr const char* COLLECTIONS = "collections.caption";
    static constexpr const char* FRIENDS = "friends.caption";
    static constexpr const char* OPENED_PROFILES = "openedProfiles.caption";
    static constexpr const char* BLACK_LIST = "blackList.caption";
    static constexpr const char* TAB_TRIGGERED = "tab_triggered";
    // Every page's type, each also the event its tab dispatches.
    static std::vector<const char*> tabTypes();

    explicit PopupUserProfile(const theme::PopupEnvironment& environment);
    ~PopupUserProfile() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupUserProfile, PopupMultiView, BasePopupView, BasePopup>();
    }

    // Appends a tab unless one of that type is there.
    void addButton(const std::string& titleLocaleTag, const std::string& type, const std::string& styleName,
                   const theme::PageClass& clazz);
    void removeButton(const std::string& type);
    void resetTabbarIndex();
    void addFriendsButton();
    void addOpenedProfilesButton();
    void addBlackListButton();
    void removeFriendsButton() { removeButton(FRIENDS); }
    void removeOpenedProfilesButton() { removeButton(OPENED_PROFILES); }
    void removeBlackListButton() { removeButton(BLACK_LIST); }
    std::size_t tabCount() const;
    const theme::TabItem* tabAt(int index) const;
};

}  // namespace qx::profile
