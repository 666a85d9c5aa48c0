#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "table/session/friends/FriendTableTourney.h"

namespace qx::app {

// No sit-and-go registration and no tourney popups: each popup says it is a stand-in.
class FriendTableTourney final : public StandInNeighbour<table::IFriendTableTourney> {
public:
    explicit FriendTableTourney(inject::Injector& injector)
        : StandInNeighbour(injector, "FriendTableTourney") {}

    std::optional<std::int32_t> registeredTableId() const override { return std::nullopt; }
    void showPopupExitTourneyView(const std::shared_ptr<table::TableCriteria>&) override { said(); }
    void showPopupSnGGameView() override { said(); }
    void showPopupTourneyInfo(std::int32_t, const std::string&) override { said(); }
};

}  // namespace qx::app
