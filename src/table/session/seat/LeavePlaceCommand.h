#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::table {

class IPlayerActionService;
class IPokerUserService;

// Stands the player up, staying at the table: the seat shows free at once, then
// "validateFreePlayer" is sent and awaited. A spectator sends nothing. The game model
// given as a payload (the teardown's) wins over the event's; without either it fails
// with "PokerGameModel can't be null".
class LeavePlaceCommand final : public inject::AsyncCommand {
public:
    explicit LeavePlaceCommand(inject::Injector& injector);
    void execute() override;

private:
    PokerGameModelPtr model_;
    std::shared_ptr<IPlayerActionService> actions_;
    logging::LoggerPtr log_;
};

}  // namespace qx::table
