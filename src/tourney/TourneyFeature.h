#pragma once

#include "platform/inject/Injector.h"

namespace qx::inject {
class CommandMap;
}

namespace qx::tourney {

// The registration service and the tourney service for the whole run, and the commands
// of registration and knockouts. The run maps ITourneyPopups, ITourneyNotifications and
// the table factory's tourney maker beside it.
void mapTourney(inject::Injector& injector, inject::CommandMap& commands);

}  // namespace qx::tourney
