/*
 * Starts no keep-alive timer; it logs a warning and completes with success on a later turn.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class StartSendKeepAliveCommand final : public StandInStep {
public:
    explicit StartSendKeepAliveCommand(inject::Injector& injector)
        : StandInStep(injector, "StartSendKeepAliveCommand") {}
};

}  // namespace qx::app
