#pragma once

#include <memory>

#include "users/UserCommand.h"

namespace qx::chat {

class IChatBlackListService;

// The complaint reasons: "getBanReasons", 5 s, 3 attempts, a connection error ends it;
// every failure carries ServerError GET_CONFIG.
class GetBanReasonsCommand final : public UserCommand {
public:
    explicit GetBanReasonsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IChatBlackListService> blackList_;
};

}  // namespace qx::chat
