/*
 * Adapts the popup requests of the lobby, the friend-table flow and the side panel to the one
 * TourneyScreens instance the injector gives. The classes hold no popup state: they pick the right
 * call, fill in missing arguments, and hand the rest on. The side panel version also wraps the
 * general panel actions.
 */
#include "tourney/service/TourneyOpeners.h"

#include "table/scene/panel/GameSidePanelActions.h"
#include "table/session/table/TableModel.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyScreens.h"

namespace qx::tourney {

LobbyTourneyPopups::LobbyTourneyPopups(inject::Injector& injector)
    : screens_(injector.getInstance<TourneyScreens>()) {}

void LobbyTourneyPopups::showPopupSnGGameView() {
    screens_->showSnGGame();
}

void LobbyTourneyPopups::showPopupQuickTourneyView() {
    screens_->showQuickTourney();
}

void LobbyTourneyPopups::showPopupTourneyInfo(int tableId) {
    screens_->showTourneyInfo(tableId, {});
}

void LobbyTourneyPopups::showPopupTourneyInfo(int tableId, const std::string& tableName) {
    screens_->showTourneyInfo(tableId, tableName);
}

// The row is const and may be any table, so it is cloned and the clone's real type decides the
// path.
void LobbyTourneyPopups::showPopupTourneyInfo(const table::TableModel& row) {
    auto copy = row.clone();
    // When the cast fails, model is null and copy still frees the clone. When it succeeds, model
    // takes over the object, and copy must release it so that it is not deleted twice.
    std::shared_ptr<TourneyTableModel> model(dynamic_cast<TourneyTableModel*>(copy.get()));
    if (!model) {
        // Not a tourney's row: loaded by its id like a tile's.
        screens_->showTourneyInfo(row.id(), row.name());
        return;
    }
    (void)copy.release();
    screens_->showTourneyInfo(std::move(model));
}

FriendTableTourney::FriendTableTourney(inject::Injector& injector)
    : tourneys_(injector.getInstance<SnGTourneyGameService>()),
      screens_(injector.getInstance<TourneyScreens>()) {}

// Empty while no tourney is available, so the id is read only after that check.
std::optional<std::int32_t> FriendTableTourney::registeredTableId() const {
    if (!tourneys_->isTourneyAvailable()) {
        return std::nullopt;
    }
    return tourneys_->tableId();
}

void FriendTableTourney::showPopupExitTourneyView(const std::shared_ptr<table::TableCriteria>& criteria) {
    screens_->showExitTourney(criteria);
}

void FriendTableTourney::showPopupSnGGameView() {
    screens_->showSnGGame();
}

void FriendTableTourney::showPopupTourneyInfo(std::int32_t tableId, const std::string& tableName) {
    screens_->showTourneyInfo(tableId, tableName);
}

TourneySidePanelActions::TourneySidePanelActions(inject::Injector& injector)
    : others_(injector.instantiate<table::scene::GameSidePanelActions>()),
      screens_(injector.getInstance<TourneyScreens>()) {}

// Defined here because the header only forward-declares GameSidePanelActions, and unique_ptr needs
// the complete type to delete it.
TourneySidePanelActions::~TourneySidePanelActions() = default;

void TourneySidePanelActions::movePlayerAway(const table::PokerGameModelPtr& game) {
    others_->movePlayerAway(game);
}

void TourneySidePanelActions::logEvent(const std::string& name) {
    others_->logEvent(name);
}

void TourneySidePanelActions::showMarket(const std::string& page) {
    others_->showMarket(page);
}

void TourneySidePanelActions::showPopup(const std::string& popupClass) {
    if (popupClass == POPUP_EXIT_TOURNEY) {
        // Null criteria means there is no friend's table to go on to.
        screens_->showExitTourney(nullptr);
        return;
    }
    others_->showPopup(popupClass);
}

}  // namespace qx::tourney
