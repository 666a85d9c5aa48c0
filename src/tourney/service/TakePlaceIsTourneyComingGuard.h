#pragma once

#include <memory>

#include "platform/inject/Injector.h"
#include "table/session/actions/SessionNeighbours.h"

namespace qx::tourney {

class SnGTourneyGameService;

// The guard of "on_take_place": no seat elsewhere in the last seconds before
// the start.
class TakePlaceIsTourneyComingGuard final : public table::ITakePlaceIsTourneyComingGuard {
public:
    explicit TakePlaceIsTourneyComingGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<SnGTourneyGameService> tourneys_;
};

}  // namespace qx::tourney
