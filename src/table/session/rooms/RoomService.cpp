/*
 * Builds the fixed set of lobby rooms from a small table and finds them by name. The injector
 * constructor only gathers the shared services and delegates to the other one.
 */
#include "table/session/rooms/RoomService.h"

#include <random>

#include "core/events/IQXEventDispatcher.h"
#include "table/session/game/IGameService.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/table/TableFactory.h"

namespace qx::table {

RoomService::RoomService(RoomModel::Parts parts) {
    struct Row {
        const char* name;
        // Held by reference because RoomModel stores the address of the type it is given, which
        // must outlive the room.
        const PokerType& pokerType;
        const GameType& gameType;
        bool video;
    };
    const Row rows[] = {{ROOM_HOLDEM, PokerType::HOLDEM, GameType::REGULAR, false},
                        {ROOM_OMAHA, PokerType::OMAHA, GameType::REGULAR, false},
                        {ROOM_VIDEO, PokerType::HOLDEM, GameType::REGULAR, true},
                        {ROOM_SNG, PokerType::HOLDEM, GameType::SIT_N_GO, false},
                        {ROOM_SHOOTOUT, PokerType::HOLDEM, GameType::SHOOTOUT, false}};
    // Each room gets its own copy of parts, but the pointers inside lead to the same services and
    // the same random generator.
    for (const Row& row : rows) {
        rooms_.push_back(
            std::make_shared<RoomModel>(row.name, row.pokerType, row.gameType, row.video, parts));
    }
}

// A mapped Random is preferred; without one, a generator seeded from random_device is made.
RoomService::RoomService(inject::Injector& injector)
    : RoomService(RoomModel::Parts{
          injector.getInstance<IGameService>(), injector.getInstance<ITableFactory>(),
          injector.getInstance<ISessionUser>(), injector.getInstance<IQXEventDispatcher>(),
          injector.tryGetInstance<Random>() ? injector.getInstance<Random>()
                                            : std::make_shared<Random>(std::random_device{}()),
          injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(RoomModel)))}) {}

std::shared_ptr<RoomModel> RoomService::getRoomByName(const std::string& name) const {
    // The match is exact and case-sensitive; an unknown name gives null.
    for (const auto& room : rooms_) {
        if (room->name() == name) {
            return room;
        }
    }
    return nullptr;
}

}  // namespace qx::table
