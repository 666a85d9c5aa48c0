/*
 * Gives StandInStep a name and no more; no achievements configuration is fetched or stored here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetAchievementsConfigCommand final : public StandInStep {
public:
    explicit GetAchievementsConfigCommand(inject::Injector& injector)
        : StandInStep(injector, "GetAchievementsConfigCommand") {}
};

}  // namespace qx::app
