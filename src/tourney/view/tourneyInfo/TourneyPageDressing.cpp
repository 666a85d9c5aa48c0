/*
 * Looks up the popup manager and the amount formatter once, then gives a page the current
 * environment at each dress call. The formatter is passed as a plain pointer, without ownership.
 */
#include "tourney/view/tourneyInfo/TourneyPageDressing.h"

#include "platform/inject/Injector.h"
#include "theme/popups/PopupManager.h"
#include "tourney/service/TourneyFormatters.h"
#include "tourney/view/tourneyInfo/TourneyPage.h"

namespace qx::tourney {

TourneyPageDressing::TourneyPageDressing(inject::Injector& injector)
    : popups_(injector.getInstance<theme::PopupManager>()), amounts_(formattersOf(injector).amounts) {}

void TourneyPageDressing::dress(TourneyPage& page) const {
    page.setEnvironment(popups_->environment());
    page.setAmounts(amounts_);
}

}  // namespace qx::tourney
