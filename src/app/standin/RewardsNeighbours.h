#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "rewards/RewardsNeighbours.h"

namespace qx::app {

// Until the lobby lands no level makes the rate-us prompt due.
class RateUsLevel final : public StandInNeighbour<IRateUsLevel> {
public:
    explicit RateUsLevel(inject::Injector& injector)
        : StandInNeighbour(injector, "RateUsData.setPokerLevel") {}
    void setPokerLevel(int) override { said(); }
};

}  // namespace qx::app
