#pragma once

#include "platform/scene/Geometry.h"

namespace qx::table::scene {

// Where one seat's parts stand on its table, in table units, as the table's layout
// gives them.
struct SeatPoints {
    qx::scene::Point croupier;
    qx::scene::Point dealer;
    qx::scene::Point seat;
    qx::scene::Point sight;
    qx::scene::Point bet;
    qx::scene::Point chair;
};

}  // namespace qx::table::scene
