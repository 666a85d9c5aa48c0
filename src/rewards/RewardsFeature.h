#pragma once

namespace qx::inject {
class CommandMap;
class Injector;
}  // namespace qx::inject

namespace qx::rewards {

// Maps the rewards' services (one each for the run, made on first use with what the
// injector holds then; a run without a server gets services that send nothing), the
// popups' services, the table's gift shop and the popups' mediators. What the rewards
// need from folders above them they read from the injector as their neighbour interfaces
// (RewardsNeighbours.h), which the shell maps.
void mapFeature(inject::Injector& injector);

// The commands of the user-data and bonus events. Apart because only a run with a
// server maps them, once the users' commands are in place.
void mapFeatureCommands(inject::CommandMap& commands);

}  // namespace qx::rewards
