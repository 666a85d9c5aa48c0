#pragma once

#include <memory>

#include "users/UserCommand.h"

namespace qx {
class UserApplicationModel;
}

namespace qx::chat {

class IChatUserService;

// The own chat user: "getChatUser", 5 s, 3 attempts; fails without an error.
class GetChatUserCommand final : public UserCommand {
public:
    explicit GetChatUserCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IChatUserService> chatUser_;
    std::shared_ptr<UserApplicationModel> me_;
};

}  // namespace qx::chat
