#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The chat of the run: its services (the own chat user, the table chat and its users,
// the black list, the private chat) under their own interfaces and the table session's,
// the table screen's, the reconnect's and the logout's, the chat events' commands, and
// the neighbours the chat asks of the other features (the market's exchange page,
// the informer popups, the private-message notification).
// The providers are the connection's: a run without a server chats with nobody.
void mapChatWiring(inject::Injector& injector);

// The chat's steps of a run with a server, under their names: the own
// chat user and the black list of the user initialisation, the complaint reasons of
// the configuration, the partners after the start-up, and the ban pushes' listeners.
void mapChatServerSteps(inject::Injector& injector);

}  // namespace qx::app
