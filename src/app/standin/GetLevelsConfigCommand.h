/*
 * Inherits everything from StandInStep except the name; no level data is produced here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetLevelsConfigCommand final : public StandInStep {
public:
    explicit GetLevelsConfigCommand(inject::Injector& injector)
        : StandInStep(injector, "GetLevelsConfigCommand") {}
};

}  // namespace qx::app
