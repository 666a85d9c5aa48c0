#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/InjectFwd.h"

namespace qx::server {

// A step whose command lives above the server layer: the application maps its
// factory as a named inject::CommandFactory (the command's class name). The step
// ends as that command does; a plain command succeeds when it returns.
class ExternalStepCommand : public inject::AsyncCommand {
public:
    ExternalStepCommand(inject::Injector& injector, const char* name);
    ~ExternalStepCommand() override;

    void execute() override;
    void cancel() override;

private:
    inject::Injector& injector_;
    std::string name_;
    std::unique_ptr<inject::ICommand> command_;
};

// The names of the external steps of the reconnect.
struct GetMyUserInfoStep final : ExternalStepCommand {
    static constexpr const char* NAME = "GetMyUserInfoCommand";
    explicit GetMyUserInfoStep(inject::Injector& injector) : ExternalStepCommand(injector, NAME) {}
};
struct ClearPopupsStep final : ExternalStepCommand {
    static constexpr const char* NAME = "ClearPopupsCommand";
    explicit ClearPopupsStep(inject::Injector& injector) : ExternalStepCommand(injector, NAME) {}
};
struct InitUserStep final : ExternalStepCommand {
    static constexpr const char* NAME = "InitUserCommand";
    explicit InitUserStep(inject::Injector& injector) : ExternalStepCommand(injector, NAME) {}
};

}  // namespace qx::server
