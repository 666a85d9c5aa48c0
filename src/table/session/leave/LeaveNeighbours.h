#pragma once

#include <functional>
#include <optional>

#include "table/model/game/PokerGameModel.h"

// What leaving the table asks of the parts that tear a table down, show the lobby and
// know the sit-and-go registration, each under its feature's name. Every `done` is
// called once.
namespace qx::table {

using StepDone = std::function<void(bool success)>;

// DestroyCurrentPokerGameCommand: the current table torn down (its seat freed).
class IDestroyCurrentPokerGame {
public:
    virtual ~IDestroyCurrentPokerGame() = default;
    virtual void destroyCurrentPokerGame(StepDone done) = 0;
};

// BackToEntryPointCommand: the popup the table was entered from, opened again.
class IBackToEntryPoint {
public:
    virtual ~IBackToEntryPoint() = default;
    virtual void backToEntryPoint(const EntryGamePointData& data) = 0;
};

// CreateLobbyCommand: the lobby's assets loaded, then "create_lobby".
class ICreateLobby {
public:
    virtual ~ICreateLobby() = default;
    virtual void createLobby(StepDone done) = 0;
};

// The sit-and-go side of leaving (SnGTourneyGameService, DestroySngGameTableCommand,
// PopupFinishSnGView).
class ISnGLeaving {
public:
    virtual ~ISnGLeaving() = default;
    virtual bool isTourneyAvailable() const = 0;
    virtual void destroySngGameTable(const PokerGameModelPtr& model, StepDone done) = 0;
    // Closes every open popup but the sit-and-go finish popup.
    virtual void closePopupsButFinishSnG() = 0;
};

// The rate-us prompt (RateUsData, RateUsPopup).
class IRateUs {
public:
    virtual ~IRateUs() = default;
    virtual bool checkShowByPokerLevel() const = 0;
    virtual void setIsShowRateUs(bool value) = 0;
    virtual void openRateUsPopup() = 0;
};

// GetMyCurrentTableCommand: the id of the table where the server has the player, or none.
class IGetMyCurrentTable {
public:
    virtual ~IGetMyCurrentTable() = default;
    virtual void getMyCurrentTable(const std::string& guid,
                                   std::function<void(std::optional<int> tableId)> done) = 0;
};

}  // namespace qx::table
