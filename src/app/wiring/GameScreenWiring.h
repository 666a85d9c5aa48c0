#pragma once

#include <functional>
#include <memory>

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::table::scene {
class GameScreenDrawers;
}

namespace qx::app {

// The stage as the game screen lays itself out on it, read when a screen is made (the
// context maps it; without it the scene's stage gives the size and no long iPhone).
using GameScreenMetrics = std::function<table::scene::ScreenMetrics()>;

// The services of the table's logic, which the scene maps: the seats' neighbours
// (the popups, the signed-in user), those of the table's, the
// board's and the action panel's logic, and the side drawer's and the reports'.
void mapGameScreenWiring(inject::Injector& injector, inject::MediatorMap& mediators);

// The game screen of the main view container: the game view with its room maker and
// logic as the content of the drawer control, the side drawer at its left. The table's
// services are made once per run, at the first screen.
std::unique_ptr<table::scene::GameScreenDrawers> createGameScreen(inject::Injector& injector);

}  // namespace qx::app
