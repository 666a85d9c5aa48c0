#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The game simulator in the shell: the form's store for the run, the settings popup the
// page closes, the page's pairing with its logic, and the video half of the simulation
// (the session cannot see the video layer, so the shell swaps the seats' stream service).
// Called by the service configuration before the table session is mapped: the stream
// substitute must be in place before the session's simulation joins the fake table.
void mapSimulatorWiring(inject::Injector& injector);

}  // namespace qx::app
