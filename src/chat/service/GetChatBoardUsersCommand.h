#pragma once

#include <cstdint>
#include <memory>

#include "users/UserCommand.h"

namespace qx::chat {

class BoardChatUsersService;

// The users of a table's chat, then their activity. Payload: the table id (std::int32_t).
class GetChatBoardUsersCommand final : public UserCommand {
public:
    explicit GetChatBoardUsersCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<BoardChatUsersService> boardUsers_;
    std::int32_t tableId_ = 0;
};

}  // namespace qx::chat
