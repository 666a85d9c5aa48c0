#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The lobby in the shell: the feature, its textures as the shell's asset managers and
// metrics give them, its neighbours above it (the shell's screens and start-up error
// path, the profile popup, the rewarded videos of the ads) and its start-up steps.
void mapLobbyWiring(inject::Injector& injector);

}  // namespace qx::app
