#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The table session in the shell: its models, services, commands and popup mediators in
// the order of the configuration tables, the adapters it reads the player, the settings
// and the toasts through, the real session commands behind its leaving flow's
// interfaces, the hand flow's calls to their owners (the session, the table video, the
// tourneys) and the table's popups of the other features. Called by the service
// configuration, after the device and popup services are mapped.
void mapTableSessionWiring(inject::Injector& injector);

// The start-up's table restore, for a run with a server (it asks the game provider).
void mapTableSessionSteps(inject::Injector& injector);

// Push 20 (a friend's table changed) is heard with the other friend pushes.
void subscribeFriendTables(inject::Injector& injector);

}  // namespace qx::app
