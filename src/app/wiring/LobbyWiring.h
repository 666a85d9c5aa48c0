#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The lobby in the shell: the run's rate-us state, the lobby's services as the table
// session and the logout see them, its neighbours (the shell's screens and start-up
// error path, the click sound, the other features' popups) and its mediators.
void mapLobbyWiring(inject::Injector& injector);
// The table's drawer and help button on the lobby's settings and help popups, over
// whatever the game screen's wiring mapped before: called after it.
void mapLobbyTablePopups(inject::Injector& injector);

}  // namespace qx::app
