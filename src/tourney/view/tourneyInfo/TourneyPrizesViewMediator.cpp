#include "tourney/view/tourneyInfo/TourneyPrizesViewMediator.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "theme/popups/PopupManager.h"

namespace qx::tourney {

TourneyPrizesViewMediator::TourneyPrizesViewMediator(inject::Injector& injector)
    : ViewMediator(injector), popups_(injector.getInstance<theme::PopupManager>()) {}

void TourneyPrizesViewMediator::initialize() {
    view().setEnvironment(popups_->environment());
    if (const auto model = view().model()) {
        view().setModel(*model);
    }
}

}  // namespace qx::tourney
