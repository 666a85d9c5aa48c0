#pragma once

#include <memory>
#include <optional>
#include <string>

// What the notification kinds open or send in the other features, each under the name
// of the class or command it stands for. NotificationActions backs it over the run's
// popups and commands; tests use a recording fake.
namespace qx {
class UserBaseModel;
class UserFriendModel;
class UserGiftItemModel;
struct AchievementModel;
class CollectionItemModel;
class CollectionModel;
namespace table {
class ITourneyTableModel;
}
}  // namespace qx

namespace qx::notifications {

class INotificationActions {
public:
    virtual ~INotificationActions() = default;
    // PopupUserProfile {user, openPage, collectionModel}.
    virtual void showUserProfile(const std::shared_ptr<UserBaseModel>& user,
                                 const std::optional<std::string>& openPage = std::nullopt,
                                 const std::shared_ptr<CollectionModel>& collection = nullptr) = 0;
    // AcceptFriendshipCommand with the friend model.
    virtual void acceptFriendship(const std::shared_ptr<UserFriendModel>& entry) = 0;
    // DeclineFriendshipCommand with the friend's global user id.
    virtual void declineFriendship(const std::string& globalUserId) = 0;
    // The chat event "open_private_chat_popup" {user}.
    virtual void openPrivateChat(const std::shared_ptr<UserBaseModel>& partner) = 0;
    // PopupReceivedGiftView {gift, userOwner: the signed-in user}.
    virtual void showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift) = 0;
    // PopupAchievementItemView for the signed-in user's bundle of the step's type.
    virtual void showAchievement(const std::shared_ptr<AchievementModel>& step) = 0;
    // PopupCollectionItemView {collectionItemModel}.
    virtual void showCollectionItem(const std::shared_ptr<CollectionItemModel>& item) = 0;
    // PopupTourneyInfo with the tourney's table description.
    virtual void showTourneyInfo(const std::shared_ptr<table::ITourneyTableModel>& table) = 0;
};

// The signed-in player's VIP privileges the daily VIP bonus names (0 when not loaded).
struct VipPrivileges {
    double dailyBonusAmount = 0;
    double rotateCount = 0;
    double availableProfileCountInVIPStatus = 0;
};

}  // namespace qx::notifications
