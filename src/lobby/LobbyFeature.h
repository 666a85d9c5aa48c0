#pragma once

namespace qx::inject {
class Injector;
class MediatorMap;
}  // namespace qx::inject

namespace qx::lobby {

// Maps the lobby: the run's rate-us state, the lobby's services as the table session and
// the logout see them, what its views read of the folders below it (the daily bonus, the
// market's offers, the own player and account, the webcam wall's streams and players, the
// click sound, the server clock, the lobby asset set, the settings popup) and its
// mediators. What it needs from folders above it it reads as the interfaces of
// LobbyNeighbours.h, which the shell and those folders map.
void mapFeature(inject::Injector& injector);

// The table's drawer and help button on the lobby's settings and help popups, over
// whatever the game screen's wiring mapped before: the shell calls it after that.
void mapFeatureViews(inject::Injector& injector);

// The mediators alone, on a map of the caller's.
void mapFeatureMediators(inject::MediatorMap& mediators);

}  // namespace qx::lobby
