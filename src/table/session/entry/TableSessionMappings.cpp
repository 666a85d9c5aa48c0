/*
 * Wires the table session into the application: its services are mapped as singletons in the
 * injector, and its events are tied to the commands they start.
 */
#include "table/session/entry/TableSessionMappings.h"

#include <string>

#include "base/ApplicationEvent.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "table/model/events/TableEvents.h"
#include "table/session/entry/EntryCommands.h"
#include "table/session/friends/GoToFriendTableCommand.h"
#include "table/session/game/ApplicationSessionUser.h"
#include "table/session/game/GameService.h"
#include "table/session/restore/RestoreCommands.h"
#include "table/session/rooms/FriendTablesRefresh.h"
#include "table/session/rooms/GetRoomBudgetTablesCommand.h"
#include "table/session/rooms/RoomService.h"
#include "table/session/simulator/SimulateGameCommand.h"
#include "table/session/table/GetTableByIdCommand.h"
#include "table/session/table/TableService.h"
#include "table/session/table/TakeLookLikeTablesCommand.h"

namespace qx::table {

void mapTableSession(inject::Injector& injector, inject::CommandMap& commands) {
    injector.map<IGameService>().toSingleton<GameService>();
    injector.map<ITableService>().toSingleton<TableService>();
    // User data asks the friends' tables of the same service.
    injector.map<IFriendsTableService>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<IFriendsTableService> {
            // Asking for ITableService instead of mapping a second singleton keeps one
            // TableService behind both interfaces, so whatever state it holds is shared by the
            // users of either.
            return i.getInstance<ITableService>();
        });
    injector.map<ISessionUser>().toSingleton<ApplicationSessionUser>();
    injector.map<RoomService>().toSingleton();
    injector.map<FriendTablesRefresh>().toSingleton();

    // This mapping goes through a helper because a finished entry has to restore exactly the same
    // one, with its guard and its single use.
    mapEnterGame(commands);
    // The mappings from here on are made without once(), so they stay in place and each further
    // event starts its command again.
    commands.map(std::string(GameEvent::RESTORE_GAME_AFTER_RECONNECT))
        .toCommand<RestoreGameAfterReconnectCommand>();
    commands.map(std::string(GameEvent::GET_ROOM_TABLES)).toCommand<GetRoomBudgetTablesCommand>();
    commands.map(std::string(GameEvent::GET_TABLE_MODEL_BY_ID)).toCommand<GetTableByIdCommand>();
    commands.map(std::string(GameEvent::TAKE_LOOK_LIKE_TABLES)).toCommand<TakeLookLikeTablesCommand>();
    commands.map(ApplicationEvent::GOTO_FRIEND_TABLE).toCommand<GoToFriendTableCommand>();
    commands.map(SimulateGameCommand::SIMULATE_GAME).toCommand<SimulateGameCommand>();
}

}  // namespace qx::table
