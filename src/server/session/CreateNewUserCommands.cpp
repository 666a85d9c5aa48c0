/*
 * Creates a server user for an account that has none, and registers a signed-in session. The
 * bootstrap sequence reads ServerAuthModel when it starts and, if a user is needed, queues the
 * creation and then another sign-in. The two request commands pass their callbacks through
 * retryingResponder; success completes the command, while the error and time-out callbacks only
 * log.
 */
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
    // Without a stored auth contract the answer is no, whatever needCreatedUser() says.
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
    // The last argument is true for every realm except exactly "GUEST"; the comparison is
    // case-sensitive.
    userInfo_->createUser(
        retryingResponder(
            [this](const Result&) {
                log_->debug("complete");
                dispatchComplete(true);
            },
            [this](const OperationError& error) { log_->error("error: {0}", error.toString()); },
            [this] { log_->error("time out"); }),
        TIME_OUT_SECONDS, social_->userSocialModel(), social_->realm() != "GUEST");
}

BootstrapCreateNewUserSequenceCommand::BootstrapCreateNewUserSequenceCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      authModel_(injector.getInstance<ServerAuthModel>()),
      user_(injector.getInstance<IUserApplicationModel>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void BootstrapCreateNewUserSequenceCommand::execute() {
    log_->debug("execute");
    // Registered before the base execute() below, so an outcome reached during that call is logged
    // too. The lambda holds its own copy of the logger pointer and does not depend on this command
    // staying alive.
    registerCompleteCallback([log = log_](const inject::CommandOutcome& outcome) {
        log->debug("complete, success: {0}", outcome.success);
    });
    // When this is false no step is added, and the base class runs an empty sequence.
    if (authModel_->authContract() && authModel_->needCreatedUser()) {
        // Set before any step runs, so the flag stays true even if the creation then fails.
        user_->setIsFirstGameSession(true);
        addStep<CreateNewUserCommand>().withGuards<NeedCreatedUserGuard>();
        // Carries the same guard as the creation, so it needs the model to still ask for a user
        // afterwards; CreateNewUserCommand does not write to that model itself.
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
    // Read once per execute(), before the base class starts the attempts, because
    // executeInternal() takes the id from this field. A missing id becomes an empty string, which
    // goes to the user model and the request alike.
    globalUserId_ = authModel_->globalUserId().value_or(std::string());
    user_->setGlobalUserId(globalUserId_);
    log_->debug("execute, guid {0}", globalUserId_);
    ExecuteLimitCommand::execute();
}

void ServerRegisterCommand::executeInternal() {
    // Works like CreateNewUserCommand, but also gives the responder an exception, so a failure
    // carries ServerError::REGISTER.
    authService_->registerUser(
        globalUserId_,
        retryingResponder(
            [this](const Result&) {
                log_->debug("complete");
                dispatchComplete(true);
            },
            [this](const OperationError& error) { log_->error("error: {0}", error.toString()); },
            [this] { log_->error("time out"); },
            {.error = std::make_exception_ptr(ServerError(ServerError::REGISTER))}),
        TIME_OUT_SECONDS);
}

}  // namespace qx::server
