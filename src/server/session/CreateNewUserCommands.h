#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/SequenceCommand.h"
#include "server/RetryingRequestCommand.h"

namespace qx::server {

class AuthService;
class ISocialService;
class IUserApplicationModel;
class IUserInfoService;
class ServerAuthModel;

// Approves while the server knows no user for the signed-in account.
class NeedCreatedUserGuard final : public inject::IGuard {
public:
    explicit NeedCreatedUserGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<ServerAuthModel> authModel_;
};

// Creates the server user: up to three attempts; a connection error ends it at once.
// Failures carry no error.
class CreateNewUserCommand final : public RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit CreateNewUserCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<IUserInfoService> userInfo_;
    std::shared_ptr<ISocialService> social_;
    logging::LoggerPtr log_;
};

// When the server knows no user: create it, then sign in again. Decides its steps
// when it starts, after the first sign-in has stored its reply.
class BootstrapCreateNewUserSequenceCommand final : public inject::SequenceCommand {
public:
    explicit BootstrapCreateNewUserSequenceCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ServerAuthModel> authModel_;
    std::shared_ptr<IUserApplicationModel> user_;
    logging::LoggerPtr log_;
};

// Registers the signed-in session: up to three attempts, ServerError 5 on failure;
// a connection error ends it at once.
class ServerRegisterCommand final : public RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit ServerRegisterCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<AuthService> authService_;
    std::shared_ptr<ServerAuthModel> authModel_;
    std::shared_ptr<IUserApplicationModel> user_;
    logging::LoggerPtr log_;
    std::string globalUserId_;
};

}  // namespace qx::server
