/*
 * Turns the feature's popup requests into calls on the popup manager, naming each popup by its
 * view class. What travels with the class differs: nothing, a model, an id request or a finish
 * record. No showing state is kept here, so questions about open popups go to the manager.
 */
#include "tourney/service/TourneyScreens.h"

#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/view/exitTourney/PopupExitTourneyView.h"
#include "tourney/view/finishSnG/PopupFinishSnGView.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"
#include "tourney/view/sngGame/PopupSnGGameView.h"
#include "tourney/view/tourneyComing/PopupTourneyComingView.h"
#include "tourney/view/tourneyInfo/PopupTourneyInfo.h"

namespace qx::tourney {

TourneyScreens::TourneyScreens(inject::Injector& injector)
    : popups_(injector.getInstance<theme::PopupManager>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

void TourneyScreens::showSnGGame() {
    popups_->showPopup(theme::PopupClass::of<PopupSnGGameView>());
}

bool TourneyScreens::isSnGOrInfoShowing() const {
    return popups_->isPopupShowing(theme::PopupClass::of<PopupSnGGameView>()) ||
           popups_->isPopupShowing(theme::PopupClass::of<PopupTourneyInfo>());
}

void TourneyScreens::showQuickTourney() {
    popups_->showPopup(theme::PopupClass::of<PopupQuickTourneyView>());
}

// A null model opens nothing.
void TourneyScreens::showTourneyInfo(std::shared_ptr<TourneyTableModel> model) {
    if (model) {
        popups_->showPopup(theme::PopupClass::of<PopupTourneyInfo>(), std::move(model));
    }
}

// Sends a TourneyInfoRequest instead of a model. The popup class is the same as in the other
// overload, so PopupTourneyInfo has to accept both kinds of data.
void TourneyScreens::showTourneyInfo(int tableId, const std::string& tableName) {
    popups_->showPopup(theme::PopupClass::of<PopupTourneyInfo>(), TourneyInfoRequest{tableId, tableName});
}

void TourneyScreens::showFinish(const FinishTourneyContract& record) {
    // One per class: a second record replaces the shown one.
    popups_->showPopup(theme::PopupClass::of<PopupFinishSnGView>(), record);
}

void TourneyScreens::showTourneyComing() {
    popups_->showPopup(theme::PopupClass::of<PopupTourneyComingView>());
}

// Without criteria the popup is opened with no data at all, rather than with a null pointer as its
// data.
void TourneyScreens::showExitTourney(std::shared_ptr<table::TableCriteria> friendTable) {
    if (friendTable) {
        popups_->showPopup(theme::PopupClass::of<PopupExitTourneyView>(), std::move(friendTable));
    } else {
        popups_->showPopup(theme::PopupClass::of<PopupExitTourneyView>());
    }
}

void TourneyScreens::closeAllAndDestroy() {
    popups_->closeAll(true);
}

// Names the popup to keep, not those to close, so a popup class added later is closed here too.
void TourneyScreens::closeAllButFinish() {
    popups_->leftOnly(theme::PopupClass::of<PopupFinishSnGView>());
}

}  // namespace qx::tourney
