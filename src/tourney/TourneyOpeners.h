#pragma once

#include <memory>

#include "lobby/LobbyNeighbours.h"
#include "platform/inject/Injector.h"
#include "table/session/friends/FriendTableTourney.h"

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
    // For the lobby to call once its interface carries them: the wall's tile gives the
    // stream's table name for the title while the table loads; the cash list's row gives
    // its table, whose copy the popup works on (the room destroys its own when the list
    // closes under the popup).
    void showPopupTourneyInfo(int tableId, const std::string& tableName);
    void showPopupTourneyInfo(const table::TableModel& row);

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

}  // namespace qx::tourney
