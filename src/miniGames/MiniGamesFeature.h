#pragma once

#include <functional>

#include "platform/inject/InjectFwd.h"

namespace qx::miniGames {

struct MiniGamesServices;

// Maps the mini-games for the run: the three plays, the popup and its games mediated
// whenever they reach the stage (their services gathered then, with the run's textures,
// juggler, sounds and random source), and the popup behind the daily bonus's and the game
// screen's interfaces; a bet not covered opens the market. Run after the game screen's
// popups are mapped, since it replaces them.
void mapFeature(inject::Injector& injector, inject::MediatorMap& mediators);

// The services and the mediators of the popup and its three games alone, with complete
// adding what the caller alone knows once the services are first gathered.
void mapFeature(inject::Injector& injector, inject::MediatorMap& mediators,
                std::function<void(inject::Injector&, MiniGamesServices&)> complete);

// The games' service for the run and the three plays alone.
void mapFeatureCommands(inject::Injector& injector, inject::CommandMap& commands);

}  // namespace qx::miniGames
