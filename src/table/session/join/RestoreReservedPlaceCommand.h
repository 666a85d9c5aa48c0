#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "table/model/game/PokerGameModel.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::table {

class ICameraService;

// The data of "on_take_place" and "on_restore_reserved_place".
struct TakePlaceData {
    int placeIndex = -1;
    PokerGameModelPtr pokerGameModel;
};

// Takes up again a seat the server still holds reserved for the player: raises
// "on_restore_reserved_place" once a video table has its camera permission.
class RestoreReservedPlaceCommand final : public inject::AsyncCommand {
public:
    explicit RestoreReservedPlaceCommand(inject::Injector& injector);
    void execute() override;

private:
    void raise();

    PokerGameModelPtr model_;
    std::shared_ptr<ICameraService> camera_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::table
