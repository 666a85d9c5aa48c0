/*
 * Built on StandInCommand, not StandInStep; it gives the base a name and adds no behaviour.
 */
#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class ClearNotificationsCommand final : public StandInCommand {
public:
    explicit ClearNotificationsCommand(inject::Injector& injector)
        : StandInCommand(injector, "ClearNotificationsCommand") {}
};

}  // namespace qx::app
