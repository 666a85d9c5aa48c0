/*
 * Carries the side panel's requests to services taken once from the injector at construction. The
 * command map and the logger are fetched with getInstance; the tracker, the market view and the
 * popup manager come from tryGetInstance and may be absent, so their use is guarded by null
 * checks. Without a tracker or market view the request is dropped silently, while a missing popup
 * manager ends in the error log.
 */
#include "table/scene/panel/GameSidePanelActions.h"

#include "device/Analytics.h"
#include "platform/inject/DirectCommandMap.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/away/AwayCommands.h"
#include "table/session/popups/PopupRebuyView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::table::scene {

GameSidePanelActions::GameSidePanelActions(inject::Injector& injector)
    : commands_(injector.getInstance<inject::DirectCommandMap>()),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()),
      market_(injector.tryGetInstance<IMarketView>()),
      popups_(injector.tryGetInstance<theme::PopupManager>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

GameSidePanelActions::~GameSidePanelActions() = default;

void GameSidePanelActions::movePlayerAway(const PokerGameModelPtr& game) {
    commands_->map<MovePlayerAwayCommand>().withPayload<PokerGameModel>(game).execute();
}

void GameSidePanelActions::logEvent(const std::string& name) {
    if (analytics_) {
        analytics_->logEventWith(name);
    }
}

void GameSidePanelActions::showMarket(const std::string& page) {
    if (market_) {
        market_->show(page);
    }
}

void GameSidePanelActions::showPopup(const std::string& popupClass) {
    // Both halves must hold: a rebuy request without a popup manager falls through to the same
    // error line as an unknown name.
    if (popupClass == POPUP_REBUY && popups_) {
        popups_->showPopup(theme::PopupClass::of<PopupRebuyView>());
        return;
    }
    logger_->error("no popup for {0}", popupClass);
}

}  // namespace qx::table::scene
