#pragma once

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// The mini-games feature.
void mapMiniGamesWiring(inject::Injector& injector, inject::MediatorMap& mediators);

}  // namespace qx::app
