/*
 * Raises ON_RESTORE_RESERVED_PLACE for the player's seat, first asking for the camera permission
 * when a video table lacks it. execute() either goes straight to raise() or waits for the
 * permission answer. The command completes with false when that answer is anything but GRANTED.
 */
#include "table/session/join/RestoreReservedPlaceCommand.h"

#include "core/events/IQXEventDispatcher.h"
#include "table/model/events/TableEvents.h"
#include "table/session/game/SessionNeighbours.h"

namespace qx::table {

RestoreReservedPlaceCommand::RestoreReservedPlaceCommand(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()),
      camera_(injector.tryGetInstance<ICameraService>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      logger_(injector.getInstanceFor<logging::ILogger>(
          inject::InjectionTarget(typeid(RestoreReservedPlaceCommand)))) {}

void RestoreReservedPlaceCommand::execute() {
    // With no camera service there is nothing to ask, so even a video table goes straight to
    // raise().
    if (model_->videoTable() && camera_ && camera_->permissionStatus() != ICameraService::GRANTED) {
        camera_->requestPermission(guarded([this](const std::string& status) {
            if (status == ICameraService::GRANTED) {
                raise();
            } else {
                logger_->warn("camera permission: {0}", status);
                dispatchComplete(false);
            }
        }));
        return;
    }
    raise();
}

void RestoreReservedPlaceCommand::raise() {
    // The seat index is read here, so after a wait it is the one the model holds when the answer
    // arrives.
    bus_->dispatchEventClassWith<GameEvent>(GameEvent::ON_RESTORE_RESERVED_PLACE,
                                            TakePlaceData{model_->mePokerPlayerIndex(), model_});
    dispatchComplete(true);
}

}  // namespace qx::table
