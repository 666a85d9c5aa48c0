#pragma once

#include <functional>
#include <memory>

#include "platform/inject/Injector.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::inject {
class MediatorMap;
}
namespace qx::table::scene {
class GameScreenDrawers;
}

namespace qx::app {

// The stage as the game screen lays itself out on it, read when a screen is made (the
// context maps it; without it the scene's stage gives the size and no long iPhone).
using GameScreenMetrics = std::function<table::scene::ScreenMetrics()>;

// The table's views and their logic in the shell: the seats' logic with its neighbours
// (stand-ins for the popups and the own user not built yet), the side drawer's and the
// reports' logic, and the layouts the game model asks for per table.
void mapGameScreenWiring(inject::Injector& injector, inject::MediatorMap& mediators);

// The game screen of the main view container: the game view with its room maker and
// logic as the content of the drawer control, the side drawer at its left. The table's
// services are made once per run, at the first screen.
std::unique_ptr<table::scene::GameScreenDrawers> createGameScreen(inject::Injector& injector);

}  // namespace qx::app
