/*
 * Answers the social logout's market interface with a warning in the log: disposing releases
 * nothing and returns at once.
 */
#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "social/commands/LogoutNeighbours.h"

namespace qx::app {

class MarketService final : public StandInNeighbour<social::IMarketService> {
public:
    explicit MarketService(inject::Injector& injector) : StandInNeighbour(injector, "MarketService") {}
    void dispose() override { said(); }
};

}  // namespace qx::app
