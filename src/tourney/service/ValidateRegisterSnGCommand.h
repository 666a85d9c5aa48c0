#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "platform/inject/SequenceCommand.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"
#include "tourney/model/SnGTourneyModel.h"

namespace qx::table {
class ITableService;
class ITableFactory;
}  // namespace qx::table

namespace qx::tourney {

class TourneyService;
class SnGTourneyGameService;

// The validation of a held registration at start-up and after a reconnect;
// whatever happens it ends in one of the service's two validation results.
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

}  // namespace qx::tourney
