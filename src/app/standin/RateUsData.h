#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "social/commands/LogoutNeighbours.h"
#include "table/session/leave/LeaveNeighbours.h"

namespace qx::app {

// The rate-us prompt's data, one for the run: the table session asks whether to offer
// the prompt when the player leaves, the logout resets it.
class RateUsData final : public StandInNeighbour<table::IRateUs>, public social::IRateUsData {
public:
    explicit RateUsData(inject::Injector& injector) : StandInNeighbour(injector, "RateUsData") {}
    bool checkShowByPokerLevel() const override { return false; }
    void setIsShowRateUs(bool) override { said(); }
    void openRateUsPopup() override { said(); }
};

}  // namespace qx::app
