#pragma once

#include "platform/inject/Injector.h"

namespace qx::inject {
class MediatorMap;
}

namespace qx::app {

// The table's views and their logic in the shell: the seats' logic with its neighbours
// (stand-ins for the popups and the own user not built yet), the side drawer's and the
// reports' logic.
void mapGameScreenWiring(inject::Injector& injector, inject::MediatorMap& mediators);

}  // namespace qx::app
