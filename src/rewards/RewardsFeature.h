#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::locale {
struct LocaleFormatters;
}

namespace qx::rewards {

// Maps the rewards' services (one each for the run, made on first use with what the
// injector holds then; a run without a server gets services that send nothing) and,
// where the injector holds a mediator map, the popups' services, the table's gift shop
// and the popups' mediators. What the rewards need from folders above them they read
// from the injector as their neighbour interfaces (RewardsNeighbours.h), which the shell
// maps. The formatters are the run's, which follow the language.
void mapFeature(inject::Injector& injector, const locale::LocaleFormatters& formatters);

// The commands of the user-data and bonus events. Apart because only a run with a
// server maps them, once the users' commands are in place.
void mapFeatureCommands(inject::CommandMap& commands);

}  // namespace qx::rewards
