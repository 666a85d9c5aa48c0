#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The chat of the run: what it asks of the folders above it (the informer popups, the
// private-message notification, the profile popup, the scene root's smiley layer), then
// the chat's own mapping; besides, the table screen's informer and the run's clipboard.
// The providers are the connection's: a run without a server chats with nobody.
void mapChatWiring(inject::Injector& injector);

// The chat's steps of a run with a server, under their names: the own
// chat user and the black list of the user initialisation, the complaint reasons of
// the configuration, the partners after the start-up, and the ban pushes' listeners.
void mapChatServerSteps(inject::Injector& injector);

}  // namespace qx::app
