#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "social/LogoutNeighbours.h"

namespace qx::app {

class RateUsData final : public StandInNeighbour<social::IRateUsData> {
public:
    explicit RateUsData(inject::Injector& injector) : StandInNeighbour(injector, "RateUsData") {}
    void setIsShowRateUs(bool) override { said(); }
};

}  // namespace qx::app
