#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::chat {

// The chat's services, one each for the run, under their interfaces and the lower
// layers' neighbour interfaces they implement. The providers are looked up when used:
// the connection makes them. The end of a ban reads in the run's date formatter (locale::LocaleFormatters).
void mapChatServices(inject::Injector& injector);
// The chat events' commands.
void mapChatCommands(inject::CommandMap& commands);

}  // namespace qx::chat
