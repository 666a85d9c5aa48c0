#pragma once

#include "app/standin/SessionListenerStandIns.h"

namespace qx::app {

class SnGTourneyGameService final : public StandInNeighbour<server::ISnGTourneyGameService> {
public:
    explicit SnGTourneyGameService(inject::Injector& injector)
        : StandInNeighbour(injector, "SnGTourneyGameService") {}
    void subscribeTourneyListeners() override { said(); }
};

}  // namespace qx::app
