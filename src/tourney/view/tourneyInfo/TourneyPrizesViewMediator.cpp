#include "tourney/view/tourneyInfo/TourneyPrizesViewMediator.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "theme/popups/PopupManager.h"
#include "tourney/service/TourneyFormatters.h"

namespace qx::tourney {

TourneyPrizesViewMediator::TourneyPrizesViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      amounts_(formattersOf(injector).amounts) {}

void TourneyPrizesViewMediator::initialize() {
    view().setEnvironment(popups_->environment());
    view().setAmounts(amounts_);
    if (const auto model = view().model()) {
        view().setModel(*model);
    }
}

}  // namespace qx::tourney
