#pragma once

#include <string>

#include "table/model/game/PokerGameModel.h"

namespace qx::table::scene {

// What the drawer's buttons start in other features, each under the name its feature
// gives it. GameSidePanelActions maps them for the shell; tests record them.
class IGameSidePanelActions {
public:
    static constexpr const char* POPUP_REBUY = "PopupRebuyView";
    static constexpr const char* POPUP_SETTINGS = "PopupSettingsView";
    static constexpr const char* POPUP_EXIT_TOURNEY = "PopupExitTourneyView";

    virtual ~IGameSidePanelActions() = default;
    // MovePlayerAwayCommand with the game: "movePlayerAway", no answer awaited.
    virtual void movePlayerAway(const PokerGameModelPtr& game) = 0;
    // The analytics tracker's event without parameters.
    virtual void logEvent(const std::string& name) = 0;
    // The market screen on one of its pages.
    virtual void showMarket(const std::string& page) = 0;
    // A popup by the name of its class, opened without data.
    virtual void showPopup(const std::string& popupClass) = 0;
};

}  // namespace qx::table::scene
