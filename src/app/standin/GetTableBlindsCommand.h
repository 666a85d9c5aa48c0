/*
 * Supplies StandInStep with a name and overrides nothing; no blinds are set here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetTableBlindsCommand final : public StandInStep {
public:
    explicit GetTableBlindsCommand(inject::Injector& injector)
        : StandInStep(injector, "GetTableBlindsCommand") {}
};

}  // namespace qx::app
