/*
 * Relies on StandInStep for its run and adds a name; no user is loaded here.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetMyUserInfoCommand final : public StandInStep {
public:
    explicit GetMyUserInfoCommand(inject::Injector& injector)
        : StandInStep(injector, "GetMyUserInfoCommand") {}
};

}  // namespace qx::app
