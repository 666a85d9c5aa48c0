#pragma once

#include "platform/inject/Injector.h"

namespace qx::inject {
class MediatorMap;
}

namespace qx::app {

// The mini-games: their three plays (the last configuration of the start), the popup and
// its games mediated whenever they reach the stage, opened by the lobby's and the table's
// buttons; a bet not covered opens the market.
void mapMiniGamesWiring(inject::Injector& injector, inject::MediatorMap& mediators);

}  // namespace qx::app
