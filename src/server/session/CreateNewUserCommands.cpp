#include "server/session/CreateNewUserCommands.h"

#include "base/StartupErrors.h"
#include "platform/inject/Injector.h"
#include "server/session/AuthService.h"
#include "server/session/Neighbours.h"
#include "server/session/ServerAuthCommand.h"
#include "server/session/ServerAuthModel.h"

namespace qx::server {

NeedCreatedUserGuard::NeedCreatedUserGuard(inject::Injector& injector)
    : authModel_(injector.getInstance<ServerAuthModel>()) {}

bool NeedCreatedUserGuard::approve() {
    return authModel_->authContract() && authModel_->needCreatedUser();
}

CreateNewUserCommand::CreateNewUserCommand(inject::Injector& injector)
    : userInfo_(injector.getInstance<IUserInfoService>()),
      social_(injector.getInstance<ISocialService>()),
      log_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
}

void CreateNewUserCommand::executeInternal() {
    log_->debug("execute");
    userInfo_->createUser(Responder::make(guarded([this](const Result&) {
                                              log_->debug("complete");
                                              dispatchComplete(true);
                                          }),
                                          guarded([this](const OperationError& error) {
                                              log_->error("error: {0}", error.toString());
                                              dispatchRequestFailure(errorFailure(error.isConnectionError()));
                                          }),
                                          guarded([this] {
                                              log_->error("time out");
                                              dispatchRequestFailure(RequestFailure::TimeOut);
                                          })),
                          TIME_OUT_SECONDS, social_->userSocialModel(), social_->realm() != "GUEST");
}

BootstrapCreateNewUserSequenceCommand::BootstrapCreateNewUserSequenceCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      authModel_(injector.getInstance<ServerAuthModel>()),
      user_(injector.getInstance<IUserApplicationModel>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void BootstrapCreateNewUserSequenceCommand::execute() {
    log_->debug("execute");
    registerCompleteCallback([log = log_](const inject::CommandOutcome& outcome) {
        log->debug("complete, success: {0}", outcome.success);
    });
    if (authModel_->authContract() && authModel_->needCreatedUser()) {
        user_->setIsFirstGameSession(true);
        addStep<CreateNewUserCommand>().withGuards<NeedCreatedUserGuard>();
        addStep<ServerAuthCommand>().withGuards<NeedCreatedUserGuard>();
    }
    SequenceCommand::execute();
}

ServerRegisterCommand::ServerRegisterCommand(inject::Injector& injector)
    : authService_(injector.getInstance<AuthService>()),
      authModel_(injector.getInstance<ServerAuthModel>()),
      user_(injector.getInstance<IUserApplicationModel>()),
      log_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
}

void ServerRegisterCommand::execute() {
    globalUserId_ = authModel_->globalUserId().value_or(std::string());
    user_->setGlobalUserId(globalUserId_);
    log_->debug("execute, guid {0}", globalUserId_);
    ExecuteLimitCommand::execute();
}

void ServerRegisterCommand::executeInternal() {
    auto failure = [] { return std::make_exception_ptr(ServerError(ServerError::REGISTER)); };
    authService_->registerUser(globalUserId_,
                               Responder::make(guarded([this](const Result&) {
                                                   log_->debug("complete");
                                                   dispatchComplete(true);
                                               }),
                                               guarded([this, failure](const OperationError& error) {
                                                   log_->error("error: {0}", error.toString());
                                                   dispatchRequestFailure(
                                                       errorFailure(error.isConnectionError()), failure());
                                               }),
                                               guarded([this, failure] {
                                                   log_->error("time out");
                                                   dispatchRequestFailure(RequestFailure::TimeOut, failure());
                                               })),
                               TIME_OUT_SECONDS);
}

}  // namespace qx::server
