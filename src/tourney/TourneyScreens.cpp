/*
 * Turns requests for the finish, coming and exit popups into calls on the shared PopupManager,
 * naming each popup by its view class. Data for a popup travels as the second argument of
 * showPopup. The mediators mapped at the end serve these views and the tourney panel.
 */
#include "tourney/TourneyScreens.h"

#include "platform/inject/MediatorMap.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/PopupTourneyComingView.h"
#include "tourney/table/PanelTourneyInfoView.h"
#include "tourney/table/PopupExitTourneyView.h"
#include "tourney/table/PopupFinishSnGView.h"

namespace qx::tourney {

// Both objects are resolved here, so the popup manager and the logger must be mapped before the
// first request for this class.
TourneyScreens::TourneyScreens(inject::Injector& injector)
    : popups_(injector.getInstance<theme::PopupManager>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

void TourneyScreens::showSnGGame() {
    logger_->warn("stand-in: {0}", "PopupSnGGameView");
}

void TourneyScreens::showFinish(const FinishTourneyContract& record) {
    // One per class: a second record replaces the shown one.
    popups_->showPopup(theme::PopupClass::of<PopupFinishSnGView>(), record);
}

void TourneyScreens::showTourneyComing() {
    popups_->showPopup(theme::PopupClass::of<PopupTourneyComingView>());
}

void TourneyScreens::showExitTourney(std::shared_ptr<table::TableCriteria> friendTable) {
    // Without criteria the popup is opened with no data at all, so it is not handed a null pointer
    // as its data.
    if (friendTable) {
        popups_->showPopup(theme::PopupClass::of<PopupExitTourneyView>(), std::move(friendTable));
    } else {
        popups_->showPopup(theme::PopupClass::of<PopupExitTourneyView>());
    }
}

void TourneyScreens::closeAllAndDestroy() {
    popups_->closeAll(true);
}

// The finish popup stays open so that the player can still see the result while the others close.
void TourneyScreens::closeAllButFinish() {
    popups_->leftOnly(theme::PopupClass::of<PopupFinishSnGView>());
}

void mapTourneyMediators(inject::MediatorMap& mediators) {
    mediators.map<PopupTourneyComingView>().toMediator<PopupTourneyComingViewMediator>();
    mediators.map<PopupFinishSnGView>().toMediator<PopupFinishSnGViewMediator>();
    mediators.map<PanelTourneyInfoView>().toMediator<PanelTourneyInfoViewMediator>();
    mediators.map<PopupExitTourneyView>().toMediator<PopupExitTourneyViewMediator>();
}

}  // namespace qx::tourney
