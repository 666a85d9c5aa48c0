/*
 * Passes the question on to the tourney service; when the answer is false, the service has already
 * opened its coming prompt.
 */
#include "tourney/service/TakePlaceIsTourneyComingGuard.h"

#include <cmath>

#include "table/model/game/PokerGameModel.h"
#include "tourney/service/SnGTourneyGameService.h"

namespace qx::tourney {

TakePlaceIsTourneyComingGuard::TakePlaceIsTourneyComingGuard(inject::Injector& injector)
    : tourneys_(injector.getInstance<SnGTourneyGameService>()) {}

bool TakePlaceIsTourneyComingGuard::approve() {
    return tourneys_->approveTourneyIsComing();
}

}  // namespace qx::tourney
