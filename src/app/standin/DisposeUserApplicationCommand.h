/*
 * A named StandInCommand without behaviour of its own; LogoutCommand runs it between disconnecting
 * and closing the popups.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class DisposeUserApplicationCommand final : public StandInCommand {
public:
    explicit DisposeUserApplicationCommand(inject::Injector& injector)
        : StandInCommand(injector, "DisposeUserApplicationCommand") {}
};

}  // namespace qx::app
