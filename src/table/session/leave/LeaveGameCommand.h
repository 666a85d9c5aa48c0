#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "table/model/game/PokerGameModel.h"

namespace qx {
class IQXEventDispatcher;
class PriorityKeyDownEventDispatcher;
}  // namespace qx

namespace qx::table {

class IBackToEntryPoint;
class ICreateLobby;
class IDeactivateGameListener;
class IDestroyCurrentPokerGame;
class IRateUs;
class ISnGLeaving;

// Leaves the table for the lobby: the sit-and-go registration of that table dropped,
// the table torn down, the lobby shown and the popup the table was entered from opened
// again. Every step runs whatever the ones before did; the keys are blocked and the
// transition shown meanwhile, and "leave_game" is unmapped until the end.
class LeaveGameCommand final : public inject::AsyncCommand {
public:
    explicit LeaveGameCommand(inject::Injector& injector);
    ~LeaveGameCommand() override;
    void execute() override;

private:
    void runStep(std::size_t index);
    void finish();

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<PriorityKeyDownEventDispatcher> keys_;
    std::shared_ptr<ISnGLeaving> sng_;
    std::shared_ptr<IDestroyCurrentPokerGame> destroy_;
    std::shared_ptr<ICreateLobby> lobby_;
    std::shared_ptr<IBackToEntryPoint> back_;
    std::shared_ptr<IRateUs> rateUs_;
    logging::LoggerPtr log_;
    PokerGameModelPtr model_;
    std::optional<EntryGamePointData> entryPoint_;
    std::function<void()> putBack_;
    std::vector<std::function<void(std::function<void(bool)>)>> steps_;
    bool allSucceeded_ = true;
};

// Frees the seat at whatever table the server has the player.
class ForceLeavePlace final : public inject::AsyncCommand {
public:
    explicit ForceLeavePlace(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<class IGetMyCurrentTable> lookup_;
    std::shared_ptr<class IPlayerActionService> actions_;
    std::shared_ptr<class IPokerUserService> users_;
};

// Whether a table is current (the guard of "leave_game").
bool needCurrentPokerGame(inject::Injector& injector);

}  // namespace qx::table
