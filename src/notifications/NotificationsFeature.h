#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::locale {
struct LocaleFormatters;
}

namespace qx::notifications {

// Maps the notification queue and its kinds, the push set-up, the services of the
// message button, the page and the informers, and their mediators. What the feature
// needs from above it it reads from the injector as its neighbour interfaces. The
// notifications' amounts and gift names read in the formatters handed in (the run's,
// whose locale follows the player's language).
void mapFeature(inject::Injector& injector, const locale::LocaleFormatters& formatters);

// Wraps the game screen's popups with the informer: run after every feature that maps
// or wraps them first, since each wrapper keeps the one it found.
void mapFeatureViews(inject::Injector& injector);

}  // namespace qx::notifications
