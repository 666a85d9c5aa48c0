/*
 * Hands the injector and the mediator map to the mini-games module, which makes the mappings
 * itself.
 */
#include "app/wiring/MiniGamesWiring.h"

#include "miniGames/MiniGamesFeature.h"
#include "platform/inject/MediatorMap.h"

namespace qx::app {

using inject::Injector;

void mapMiniGamesWiring(Injector& injector, inject::MediatorMap& mediators) {
    miniGames::mapFeature(injector, mediators);
}

}  // namespace qx::app
