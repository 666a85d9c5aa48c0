#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::table {

// Maps the seat, leaving and rebuy events of the table session to their commands, with
// their guards: "on_take_place" (the tourney guard, then the camera guard),
// "on_restore_reserved_place" (the camera guard), "on_leave_place", "leave_game" (a
// current table) and "force_leave_place".
void mapSessionSeatCommands(inject::CommandMap& commands);

// The guards of "on_take_place", in their order; the seat-taking maps it back with them.
void mapTakePlace(inject::CommandMap& commands);

}  // namespace qx::table
