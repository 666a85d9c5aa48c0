#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::table {

// What the table session maps in the application's context: its services (the game
// and table services, the signed-in player's view, the rooms and their friend-table
// push) and the commands of its events ("enter_game" once, with its tourney guard;
// the reconnect restore every time; the room, table-by-id, like-tables and simulator
// events). The table factory (with its tourney maker) and the neighbours' interfaces
// are the shell's to map; the shell starts FriendTablesRefresh with the friends' pushes.
void mapTableSession(inject::Injector& injector, inject::CommandMap& commands);

}  // namespace qx::table
