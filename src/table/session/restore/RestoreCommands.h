#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"
#include "server/RetryingRequestCommand.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::table {

class ITableService;
class ITableFactory;
class ISessionUser;
class ISnGTourneyGameService;

// At start-up: the table where the server still holds the player, joined with a fresh
// model. Stops at the first failure; "enter_game" is absent while it runs.
class RestoreGameCommand final : public inject::SequenceCommand {
public:
    explicit RestoreGameCommand(inject::Injector& injector);
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

private:
    PokerGameModelPtr model_;
    logging::LoggerPtr logger_;
};

// After a reconnect ("restore_game_after_reconnect", every time): the sit-and-go
// registration read again and the current table rebuilt. Runs every step.
class RestoreGameAfterReconnectCommand final : public inject::SequenceCommand {
public:
    explicit RestoreGameAfterReconnectCommand(inject::Injector& injector);
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

private:
    std::shared_ptr<bool> rebuildFailed_ = std::make_shared<bool>(false);
    logging::LoggerPtr logger_;
};

// Rebuilds the current table with a fresh model that keeps the rebuy amounts; the old
// one goes without a leave request. Stops at the first failure.
class RestoreCurrentGameCommand final : public inject::SequenceCommand {
public:
    // Optional payload: set to whether the rebuild failed.
    static constexpr const char* FAILED = "rebuildFailed";

    explicit RestoreCurrentGameCommand(inject::Injector& injector);
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

private:
    PokerGameModelPtr model_;
    std::shared_ptr<bool> failed_;
    bool joining_ = false;
    logging::LoggerPtr logger_;
};

// Loads the current table ("tableId") again into the payload model; two attempts. A
// sit-and-go table whose tourney has not started is refused at once.
class RestoreCurrentTableCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 2;
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit RestoreCurrentTableCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    PokerGameModelPtr model_;
    std::int32_t tableId_;
    std::shared_ptr<ITableService> tables_;
    std::shared_ptr<ITableFactory> factory_;
    std::shared_ptr<ISessionUser> user_;
    logging::LoggerPtr logger_;
};

// ValidateRegisterSnGCommand of the tourneys, as a step.
class ValidateRegisterSnGStep final : public inject::AsyncCommand {
public:
    explicit ValidateRegisterSnGStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ISnGTourneyGameService> tourneys_;
};

}  // namespace qx::table
