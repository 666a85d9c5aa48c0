#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "rewards/RewardsNeighbours.h"

namespace qx::app {

// Until the notification queue lands the rewards' notifications go nowhere.
class RewardsNotifications final : public StandInNeighbour<IRewardsNotifications> {
public:
    explicit RewardsNotifications(inject::Injector& injector)
        : StandInNeighbour(injector, "NotificationService") {}
    void addGiftReceived(const std::shared_ptr<UserBaseModel>&,
                         const std::shared_ptr<UserGiftItemModel>&) override {
        said();
    }
    void addRespectReceived(const std::shared_ptr<UserBaseModel>&, const GameRespectsContract&) override {
        said();
    }
    void addNewAchievement(const std::shared_ptr<AchievementModel>&) override { said(); }
    void addNewLevel(const std::shared_ptr<const LevelConfigModel>&) override { said(); }
    void addOnCollectionItem(const std::shared_ptr<CollectionItemModel>&) override { said(); }
    void addOnCollectionFull(const std::shared_ptr<CollectionModel>&) override { said(); }
};

// Until the lobby lands no level makes the rate-us prompt due.
class RateUsLevel final : public StandInNeighbour<IRateUsLevel> {
public:
    explicit RateUsLevel(inject::Injector& injector)
        : StandInNeighbour(injector, "RateUsData.setPokerLevel") {}
    void setPokerLevel(int) override { said(); }
};

// Until the mini-games land no popup of theirs holds the mini-games set.
class GamePopupState final : public StandInNeighbour<IGamePopupState> {
public:
    explicit GamePopupState(inject::Injector& injector) : StandInNeighbour(injector, "GamePopup") {}
    bool isGamePopupOpen() const override { return false; }
};

}  // namespace qx::app
