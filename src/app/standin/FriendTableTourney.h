#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "table/session/friends/FriendTableTourney.h"
#include "tourney/TourneyScreens.h"
#include "tourney/service/SnGTourneyGameService.h"

namespace qx::app {

// The registration and the exit prompt are real; the sit-and-go game popup and the
// information popup are not built yet: each says it is a stand-in.
class FriendTableTourney final : public StandInNeighbour<table::IFriendTableTourney> {
public:
    explicit FriendTableTourney(inject::Injector& injector)
        : StandInNeighbour(injector, "FriendTableTourney"),
          tourneys_(injector.getInstance<tourney::SnGTourneyGameService>()),
          screens_(injector.getInstance<tourney::TourneyScreens>()) {}

    std::optional<std::int32_t> registeredTableId() const override {
        if (!tourneys_->isTourneyAvailable()) {
            return std::nullopt;
        }
        return tourneys_->tableId();
    }
    void showPopupExitTourneyView(const std::shared_ptr<table::TableCriteria>& criteria) override {
        screens_->showExitTourney(criteria);
    }
    void showPopupSnGGameView() override { said(); }
    void showPopupTourneyInfo(std::int32_t, const std::string&) override { said(); }

private:
    std::shared_ptr<tourney::SnGTourneyGameService> tourneys_;
    std::shared_ptr<tourney::TourneyScreens> screens_;
};

}  // namespace qx::app
