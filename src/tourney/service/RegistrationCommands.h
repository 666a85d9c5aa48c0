#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Injector.h"
#include "platform/inject/SequenceCommand.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"
#include "tourney/model/SnGTourneyModel.h"
#include "tourney/model/TourneyEvent.h"

namespace qx {
class IQXEventDispatcher;
class UserApplicationModel;
}  // namespace qx
namespace qx::inject {
class CommandMap;
}
namespace qx::table {
class ITableService;
class ITableFactory;
class PokerGameModel;
}  // namespace qx::table

namespace qx::tourney {

class TourneyService;
class SnGTourneyGameService;

// "on_sng_register": "registerSitNGo", 2 attempts of 5 s; a refusal ends it at once, but
// "ALREADY_REGISTER" after a timed-out attempt is checked with one validation first.
// While it runs, the event starts nothing (its mapping is out).
class RegisterSnGCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 2;
    static constexpr double TIME_OUT = 5;

    explicit RegisterSnGCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    void finish(bool success);
    // One "validateRegistrationSitNGo": naming this table, the registration stands.
    void validateRepeat();

    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<inject::CommandMap> commands_;
    logging::LoggerPtr logger_;
    RegisterSnGData data_;
    std::optional<std::string> refusal_;
    std::string globalUserId_;
    bool timedOut_ = false;
    std::shared_ptr<server::IRequest> request_;
};

// "on_sng_deregister": "deregisterSitNGo", 3 attempts of 5 s; any reply succeeds.
class DeregisterSnGCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 5;

    explicit DeregisterSnGCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    void finish(bool success);

    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<inject::CommandMap> commands_;
    logging::LoggerPtr logger_;
    DeregisterSnGData data_;
    std::shared_ptr<server::IRequest> request_;
};

// The validation of a held registration at start-up and after a reconnect; whatever
// happens it ends in one of the service's two validation results.
class ValidateRegisterSnGCommand final : public inject::SequenceCommand {
public:
    explicit ValidateRegisterSnGCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ValidateSnGTourneyModel> holder_ = std::make_shared<ValidateSnGTourneyModel>();
    std::shared_ptr<SnGTourneyGameService> tourneys_;
};

// "validateRegistrationSitNGo" with the own global user id; 3 attempts of 5 s.
class ValidateRegisterSnGByRoomCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 5;

    explicit ValidateRegisterSnGByRoomCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<ValidateSnGTourneyModel> holder_;
    std::string globalUserId_;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

// "getTableByTableId" of the registered table; 3 attempts of 3 s.
class RestoreSnGTableCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 3;

    explicit RestoreSnGTableCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<table::ITableService> tables_;
    std::shared_ptr<table::ITableFactory> factory_;
    std::shared_ptr<ValidateSnGTourneyModel> holder_;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

// The logout's step: deregisters and waits for either answer.
class DeregisterTourneyAfterLogoutCommand final : public inject::AsyncCommand {
public:
    explicit DeregisterTourneyAfterLogoutCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    events::ListenerId complete_ = 0;
    events::ListenerId error_ = 0;
    void stopListening();
};

// "takePlaceSitNGo" of the registered table; one attempt of 3 s.
class TakeSngPlaceCommand final : public inject::AsyncCommand {
public:
    static constexpr double TIME_OUT = 3;

    explicit TakeSngPlaceCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

// Drops the registration of the table the player leaves; nothing goes to the server.
class DestroySngGameTableCommand final : public inject::ICommand {
public:
    explicit DestroySngGameTableCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    std::shared_ptr<table::PokerGameModel> game_;
};

}  // namespace qx::tourney
