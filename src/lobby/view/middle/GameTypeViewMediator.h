#pragma once

#include <memory>
#include <string>

#include "lobby/view/middle/GameTypeView.h"
#include "platform/inject/Mediator.h"

namespace qx::lobby {

// The strip's ways out: the quick-game popup for the two cash rooms, play now by
// criteria with the whole balance, the mini-games, and the sit-and-go popups.
class GameTypeViewMediator final : public inject::ViewMediator<GameTypeView> {
public:
    static constexpr double PLAY_NOW_MIN_CHIPS = 4000;
    static constexpr int CHIPS = 0;

    explicit GameTypeViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    void openQuickGame(const char* roomName, const char* analyticsEvent);
    void showQuickGame(const std::shared_ptr<table::RoomModel>& room);
    void playNow();
    void openMiniGames();
    void openTourney();
    void log(const std::string& event);

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<table::ITableCriteriaFactory> criteria_;
    std::shared_ptr<ICurrencyService> currencies_;
    std::shared_ptr<table::IMarketView> market_;
    std::shared_ptr<table::ISnGTourneyGameService> tourneys_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<device::IClickFeedback> click_;
    std::shared_ptr<ITourneyPopups> tourneyPopups_;
};

}  // namespace qx::lobby
