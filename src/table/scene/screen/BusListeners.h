#pragma once

#include "platform/events/ListenerGroup.h"

namespace qx::table::scene {

// Registrations on the application's bus, removed together: a group bound to the
// bus, under the name the game screen's wiring holds it by.
using BusListeners = events::ListenerGroup;

}  // namespace qx::table::scene
