/*
 * A StandInStep told apart by its name alone; no configuration is read in this class.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class GetApplicationConfigCommand final : public StandInStep {
public:
    explicit GetApplicationConfigCommand(inject::Injector& injector)
        : StandInStep(injector, "GetApplicationConfigCommand") {}
};

}  // namespace qx::app
