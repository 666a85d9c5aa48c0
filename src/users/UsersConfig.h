#pragma once

#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"

namespace qx {

// What the shell calls to wire user data: the services as singletons, the
// signed-in player made at once, and the event-to-command entries.
void mapUsersServices(inject::Injector& injector);
void mapUsersCommands(inject::CommandMap& commands);
// The inert stand-ins of the neighbours not built yet (desktop build only).
void mapUsersStandIns(inject::Injector& injector);

}  // namespace qx
