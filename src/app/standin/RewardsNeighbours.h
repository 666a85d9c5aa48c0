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

// Until the mini-games land no popup of theirs holds the mini-games set.
class GamePopupState final : public StandInNeighbour<IGamePopupState> {
public:
    explicit GamePopupState(inject::Injector& injector) : StandInNeighbour(injector, "GamePopup") {}
    bool isGamePopupOpen() const override { return false; }
};

}  // namespace qx::app
