/*
 * Turns a notification's request into a popup, a command or an event, looking the needed service
 * up in the injector on each call instead of keeping it. A missing popup manager or command map
 * makes the call do nothing. The event dispatcher, the logger, the tourney popups and the player's
 * own model are used as soon as they are fetched, so they have to be mapped by the time a call
 * reaches them.
 */
#include "notifications/service/NotificationActions.h"

#include <algorithm>
#include <vector>

#include "chat/model/ChatEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "profile/view/achievements/PopupAchievementItemView.h"
#include "profile/view/collections/PopupCollectionItemView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "rewards/view/gifts/PopupReceivedGiftView.h"
#include "table/model/table/ITableModel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/friends/FriendsCommands.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/rewards/AchievementsBundle.h"

namespace qx::notifications {

void NotificationActions::showUserProfile(const std::shared_ptr<UserBaseModel>& user,
                                          const std::optional<std::string>& openPage,
                                          const std::shared_ptr<CollectionModel>& collection) {
    // A null user stands for the player's own profile. If no own model is mapped either, the popup
    // is still opened, with a null user in its data.
    auto shown = user;
    if (!shown && injector_.hasMapping<UserApplicationModel>()) {
        shown = injector_.getInstance<UserApplicationModel>();
    }
    if (auto popups = injector_.tryGetInstance<theme::PopupManager>()) {
        popups->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                          profile::UserProfilePopupData{shown, openPage, collection});
    }
}

void NotificationActions::acceptFriendship(const std::shared_ptr<UserFriendModel>& entry) {
    if (auto direct = injector_.tryGetInstance<inject::DirectCommandMap>(); direct && entry) {
        direct->map<AcceptFriendshipCommand>().withPayload(entry).execute();
    }
}

void NotificationActions::declineFriendship(const std::string& globalUserId) {
    if (auto direct = injector_.tryGetInstance<inject::DirectCommandMap>()) {
        // The payload is a shared copy of the id, so it does not depend on the caller's string
        // staying alive.
        direct->map<DeclineFriendshipCommand>()
            .withPayload(std::make_shared<std::string>(globalUserId))
            .execute();
    }
}

void NotificationActions::openPrivateChat(const std::shared_ptr<UserBaseModel>& partner) {
    injector_.getInstance<IQXEventDispatcher>()->dispatchEventClassWith<chat::ChatEvent>(
        chat::ChatEvent::OPEN_PRIVATE_CHAT_POPUP, chat::OpenPrivateChatData{partner});
}

void NotificationActions::showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift) {
    auto popups = injector_.tryGetInstance<theme::PopupManager>();
    // Both checks come before the player's model is fetched, so a null gift needs no such mapping.
    if (popups && gift) {
        popups->showPopup(theme::PopupClass::of<rewards::PopupReceivedGiftView>(),
                          rewards::ReceivedGiftData{gift, injector_.getInstance<UserApplicationModel>()});
    }
}

void NotificationActions::showAchievement(const std::shared_ptr<AchievementModel>& achievement) {
    auto popups = injector_.tryGetInstance<theme::PopupManager>();
    if (!popups || !achievement) {
        return;
    }
    // The popup shows a whole bundle: the one of the player's that holds this level.
    for (const auto& bundle : injector_.getInstance<UserApplicationModel>()->achievements()) {
        // A null bundle counts as one without levels, so the search moves on to the next. The
        // conditional yields a vector by value, which the const reference keeps alive for this
        // pass.
        const auto& levels =
            bundle ? bundle->achievements() : std::vector<std::shared_ptr<AchievementModel>>{};
        // Compares pointers, not contents: an equal level held in another object is not found.
        // With bundles null, {A, B} and {C}, notified level C passes over the first two and opens
        // the third.
        if (std::find(levels.begin(), levels.end(), achievement) != levels.end()) {
            popups->showPopup(theme::PopupClass::of<profile::PopupAchievementItemView>(),
                              profile::AchievementItemData{bundle});
            // Stops at the first match, so one call opens at most one popup.
            return;
        }
    }
    injector_.getInstance<logging::ILogger>()->warn("no achievement bundle holds the notified level");
}

void NotificationActions::showCollectionItem(const std::shared_ptr<CollectionItemModel>& item) {
    auto popups = injector_.tryGetInstance<theme::PopupManager>();
    if (popups && item) {
        popups->showPopup(theme::PopupClass::of<profile::PopupCollectionItemView>(),
                          profile::CollectionItemZoomData{item});
    }
}

void NotificationActions::showTourneyInfo(const std::shared_ptr<table::ITourneyTableModel>& table) {
    if (table) {
        injector_.getInstance<lobby::ITourneyPopups>()->showPopupTourneyInfo(table->id());
    }
}

}  // namespace qx::notifications
