#pragma once

namespace qx::inject {
class CommandMap;
class Injector;
}  // namespace qx::inject

namespace qx {

// The rewards' services, one each for the run, made on first use with what the
// injector holds then (a run without a server gets services that send nothing). They
// need the neighbours IRewardsNotifications and IRateUsLevel mapped by the shell.
void mapRewardsServices(inject::Injector& injector);

// The commands of the user-data and bonus events.
void mapRewardsCommands(inject::CommandMap& commands);

}  // namespace qx
