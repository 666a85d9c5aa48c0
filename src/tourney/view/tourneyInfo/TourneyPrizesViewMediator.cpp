/*
 * Dresses the prizes page through the shared dressing helper, then hands the view its own model,
 * provided there is one to show.
 */
#include "tourney/view/tourneyInfo/TourneyPrizesViewMediator.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qx::tourney {

TourneyPrizesViewMediator::TourneyPrizesViewMediator(inject::Injector& injector)
    : ViewMediator(injector), dressing_(injector) {}

void TourneyPrizesViewMediator::initialize() {
    dressing_.dress(view());
    if (const auto model = view().model()) {
        view().setModel(*model);
    }
}

}  // namespace qx::tourney
