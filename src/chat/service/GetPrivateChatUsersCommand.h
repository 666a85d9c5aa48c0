#pragma once

#include <memory>

#include "users/UserCommand.h"

namespace qx::chat {

class IPrivateChatService;

// After start-up: the partners, "getPrivateUsers", 5 s, 3 attempts, a connection error ends it.
class GetPrivateChatUsersCommand final : public UserCommand {
public:
    explicit GetPrivateChatUsersCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IPrivateChatService> privateChat_;
};

}  // namespace qx::chat
