#pragma once

#include <memory>

#include "users/UserCommand.h"

namespace qx::chat {

class IChatBlackListService;

// The black list: "getUserBlackList", 3 attempts; fails without an error.
class GetUserBlackListCommand final : public UserCommand {
public:
    explicit GetUserBlackListCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IChatBlackListService> blackList_;
};

}  // namespace qx::chat
