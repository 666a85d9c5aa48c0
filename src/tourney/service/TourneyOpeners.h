#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lobby/LobbyNeighbours.h"
#include "platform/inject/Injector.h"
#include "table/scene/panel/IGameSidePanelActions.h"
#include "table/session/friends/FriendTableTourney.h"

namespace qx::table::scene {
class GameSidePanelActions;
}

namespace qx::tourney {

class SnGTourneyGameService;
class TourneyScreens;

// The sit-and-go popups as the lobby's strip, wall and cash list open them.
class LobbyTourneyPopups final : public lobby::ITourneyPopups {
public:
    explicit LobbyTourneyPopups(inject::Injector& injector);
    void showPopupSnGGameView() override;
    void showPopupQuickTourneyView() override;
    // The table is loaded by its id first.
    void showPopupTourneyInfo(int tableId) override;
    // The table name titles the popup while the table loads (the webcam wall's tiles).
    void showPopupTourneyInfo(int tableId, const std::string& tableName) override;
    // A listed row's table: the popup works on a copy.
    void showPopupTourneyInfo(const table::TableModel& row) override;

private:
    std::shared_ptr<TourneyScreens> screens_;
};

// The registration and the sit-and-go popups as going to a friend's table asks for them.
class FriendTableTourney final : public table::IFriendTableTourney {
public:
    explicit FriendTableTourney(inject::Injector& injector);
    std::optional<std::int32_t> registeredTableId() const override;
    void showPopupExitTourneyView(const std::shared_ptr<table::TableCriteria>& criteria) override;
    void showPopupSnGGameView() override;
    void showPopupTourneyInfo(std::int32_t tableId, const std::string& tableName) override;

private:
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    std::shared_ptr<TourneyScreens> screens_;
};

// The drawer's exit at a tourney table opens the exit prompt; the rest as before.
class TourneySidePanelActions final : public table::scene::IGameSidePanelActions {
public:
    explicit TourneySidePanelActions(inject::Injector& injector);
    ~TourneySidePanelActions() override;
    void movePlayerAway(const table::PokerGameModelPtr& game) override;
    void logEvent(const std::string& name) override;
    void showMarket(const std::string& page) override;
    void showPopup(const std::string& popupClass) override;

private:
    std::unique_ptr<table::scene::GameSidePanelActions> others_;
    std::shared_ptr<TourneyScreens> screens_;
};

}  // namespace qx::tourney
