#pragma once

#include <memory>
#include <optional>
#include <string>

#include "notifications/model/INotificationActions.h"
#include "platform/inject/InjectFwd.h"

namespace qx::notifications {

// What the kinds open and send, over the run's popups and commands.
class NotificationActions final : public INotificationActions {
public:
    explicit NotificationActions(inject::Injector& injector) : injector_(injector) {}

    void showUserProfile(const std::shared_ptr<UserBaseModel>& user,
                         const std::optional<std::string>& openPage,
                         const std::shared_ptr<CollectionModel>& collection) override;
    void acceptFriendship(const std::shared_ptr<UserFriendModel>& entry) override;
    void declineFriendship(const std::string& globalUserId) override;
    void openPrivateChat(const std::shared_ptr<UserBaseModel>& partner) override;
    // The player's own gift, achievement level and collection item, enlarged.
    void showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift) override;
    void showAchievement(const std::shared_ptr<AchievementModel>& achievement) override;
    void showCollectionItem(const std::shared_ptr<CollectionItemModel>& item) override;
    // The tourney information popup opens by the table's id until it takes the model.
    void showTourneyInfo(const std::shared_ptr<table::ITourneyTableModel>& table) override;

private:
    inject::Injector& injector_;
};

}  // namespace qx::notifications
