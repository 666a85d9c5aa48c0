#pragma once

#include <memory>

namespace qx {
class UserBaseModel;
class UserGiftItemModel;
struct AchievementModel;
class CollectionItemModel;
class CollectionModel;
}  // namespace qx

// The parts of features above the rewards that they call, each under the name of the
// notification kind or the class it stands for. The shell's wiring backs them with the
// real classes; tests use recording fakes.
namespace qx::rewards {

struct LevelConfigModel;
struct GameRespectsContract;

// The kinds of in-app notification the rewards add to the queue.
class IRewardsNotifications {
public:
    virtual ~IRewardsNotifications() = default;
    // NotificationGiftReceived [sender, gift], prepared before it shows.
    virtual void addGiftReceived(const std::shared_ptr<UserBaseModel>& sender,
                                 const std::shared_ptr<UserGiftItemModel>& gift) = 0;
    // NotificationRespectReceived [sender, record], prepared; merges a sender's respects.
    virtual void addRespectReceived(const std::shared_ptr<UserBaseModel>& sender,
                                    const GameRespectsContract& record) = 0;
    // NotificationNewAchievement [the level completed last], prepared.
    virtual void addNewAchievement(const std::shared_ptr<AchievementModel>& level) = 0;
    // NotificationNewLevel [the level reached], not prepared.
    virtual void addNewLevel(const std::shared_ptr<const LevelConfigModel>& level) = 0;
    // NotificationOnCollectionItem [the item just increased], prepared.
    virtual void addOnCollectionItem(const std::shared_ptr<CollectionItemModel>& item) = 0;
    // NotificationOnCollectionFull [the completed collection], not prepared.
    virtual void addOnCollectionFull(const std::shared_ptr<CollectionModel>& collection) = 0;
};

// The rate-us prompt's data (the lobby's): a level that is a multiple of 5 makes it due.
class IRateUsLevel {
public:
    virtual ~IRateUsLevel() = default;
    virtual void setPokerLevel(int level) = 0;
};

// The mini-games popup (GamePopup): while it is open it uses the mini-games set, which
// the daily popup must then leave loaded.
class IGamePopupState {
public:
    virtual ~IGamePopupState() = default;
    virtual bool isGamePopupOpen() const = 0;
};

// The push-notification set-up (PushNotificationsService, the notifications').
class IPushNotificationsService {
public:
    virtual ~IPushNotificationsService() = default;
    virtual void init() = 0;
};

// The profile popup (PopupUserProfile, the profile screens'), as the received gift opens it.
class IUserProfilePopup {
public:
    virtual ~IUserProfilePopup() = default;
    virtual bool isShowing() const = 0;
    virtual void close() = 0;
    // On its profile page.
    virtual void open(const std::shared_ptr<UserBaseModel>& user) = 0;
};

}  // namespace qx::rewards
