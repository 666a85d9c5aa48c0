#pragma once

#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"

namespace qx {

// What the shell calls to wire user data: the signed-in player made at once, the
// registry and the services, and the event-to-command entries. The services are
// made with what they need on their first request (the providers come with the
// connection); the commands take theirs from the injector when they are made.
void mapUsersServices(inject::Injector& injector);
// The registry of users over the mapped signed-in player.
void mapUserRegistry(inject::Injector& injector);
// The services that send the user data's requests, over the mapped registry.
void mapUsersRequestServices(inject::Injector& injector);
void mapUsersCommands(inject::CommandMap& commands);

}  // namespace qx
