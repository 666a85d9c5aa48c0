#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::tourney {

// Maps the sit-and-go feature: its popups' opener (ITourneyPopups) and the openers the
// lobby and a friend's table use, the registration and tourney services under the names
// the server, the session, the table and the logout give them, the registration and
// knockout commands and the mediators. What it needs from folders above it it reads from
// the injector as its neighbour interfaces (TourneyNeighbours.h), which the shell maps.
void mapFeature(inject::Injector& injector);

// The drawer's exit button at a tourney table opens the exit prompt: run after the table
// scene maps the drawer's actions.
void mapFeatureViews(inject::Injector& injector);

// The two halves of mapFeature a run without the shell maps alone: the services with
// their commands (ITourneyPopups and ITourneyNotifications are the caller's), and the
// mediators.
void mapFeatureServices(inject::Injector& injector, inject::CommandMap& commands);
void mapFeatureMediators(inject::MediatorMap& mediators);

}  // namespace qx::tourney
