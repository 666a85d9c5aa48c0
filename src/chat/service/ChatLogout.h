#pragma once

#include <memory>

#include "social/commands/LogoutNeighbours.h"

namespace qx::chat {

class BoardChatUsersService;
class IChatBlackListService;
class IChatUserService;
class IPrivateChatService;

// The logout's call into the chat: the private topics go, and with them what the chat
// holds of the account (its own chat user, its black list, the last table's users),
// which the next account would inherit otherwise. No event is raised.
class ChatLogout final : public social::IPrivateChatService {
public:
    struct Services {
        std::shared_ptr<chat::IPrivateChatService> privateChat;
        std::shared_ptr<IChatUserService> chatUser;
        std::shared_ptr<IChatBlackListService> blackList;
        std::shared_ptr<BoardChatUsersService> boardUsers;
    };

    explicit ChatLogout(Services services) : s_(std::move(services)) {}
    void removeAllTopics() override;

private:
    Services s_;
};

}  // namespace qx::chat
