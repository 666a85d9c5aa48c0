/*
 * Restores no game; the inherited step logs a warning and then completes with success.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class RestoreGameCommand final : public StandInStep {
public:
    explicit RestoreGameCommand(inject::Injector& injector) : StandInStep(injector, "RestoreGameCommand") {}
};

}  // namespace qx::app
