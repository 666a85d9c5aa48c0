/*
 * A StandInStep with a name and no override; no configuration is loaded here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetVIPConfigCommand final : public StandInStep {
public:
    explicit GetVIPConfigCommand(inject::Injector& injector) : StandInStep(injector, "GetVIPConfigCommand") {}
};

}  // namespace qx::app
