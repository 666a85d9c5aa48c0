/*
 * Ties seat and leave events to their commands, with guards that are asked when an event arrives.
 * The guards look up their collaborators in the injector at that moment, so those need not exist
 * while mapping.
 */
#include "table/session/actions/SessionCommandsConfig.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "platform/inject/CommandMap.h"
#include "table/model/events/TableEvents.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/leave/LeaveGameCommand.h"
#include "table/session/seat/LeavePlaceCommand.h"
#include "table/session/seat/TakePlaceCommand.h"
#include "table/session/seat/TakePlaceData.h"

namespace qx::table {

namespace {
bool tourneyIsNotComing(inject::Injector& injector) {
    return injector.getInstance<ITakePlaceIsTourneyComingGuard>()->approve();
}
// Reads the game model from the event being handled. Without an event, with other data or with no
// model it refuses, so the camera guard always gets a real model.
bool cameraIsReady(inject::Injector& injector) {
    const auto event = injector.tryGetInstance<events::Event>();
    const auto* data = event ? dataOf<TakePlaceData>(*event) : nullptr;
    return data != nullptr && data->pokerGameModel &&
           injector.getInstance<INeedCameraGuard>()->approve(*data->pokerGameModel);
}
}  // namespace

void mapTakePlace(inject::CommandMap& commands) {
    commands.map(std::string(GameEvent::ON_TAKE_PLACE))
        .toCommand<TakePlaceCommand>()
        .withGuard(tourneyIsNotComing)
        .withGuard(cameraIsReady);
}

void mapSessionSeatCommands(inject::CommandMap& commands) {
    mapTakePlace(commands);
    // Restoring a reserved seat runs the same command as taking one, but without the tourney
    // guard.
    commands.map(std::string(GameEvent::ON_RESTORE_RESERVED_PLACE))
        .toCommand<TakePlaceCommand>()
        .withGuard(cameraIsReady);
    commands.map(std::string(GameEvent::ON_LEAVE_PLACE)).toCommand<LeavePlaceCommand>();
    commands.map(ApplicationEvent::LEAVE_GAME).toCommand<LeaveGameCommand>().withGuard(needCurrentPokerGame);
    commands.map(std::string(GameEvent::FORCE_LEAVE_PLACE)).toCommand<ForceLeavePlace>();
}

}  // namespace qx::table
