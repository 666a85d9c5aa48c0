#pragma once

namespace qx::inject {
class CommandMap;
class Injector;
}  // namespace qx::inject

namespace qx::miniGames {

// The last configuration of the start: the games' service for the run and the three plays.
class MiniGamesCommandsConfig {
public:
    static void configure(inject::Injector& injector, inject::CommandMap& commands);
};

}  // namespace qx::miniGames
