/*
 * Registers nothing with the server; the inherited step warns, then completes with success.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class ServerRegisterCommand final : public StandInStep {
public:
    explicit ServerRegisterCommand(inject::Injector& injector)
        : StandInStep(injector, "ServerRegisterCommand") {}
};

}  // namespace qx::app
