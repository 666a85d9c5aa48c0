#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chat/model/BoardChatUsersModel.h"
#include "chat/service/ChatServices.h"
#include "core/logging/ILogger.h"
#include "server/Result.h"
#include "table/session/game/SessionNeighbours.h"

namespace qx {
class UserService;
}
namespace qx::server {
class IResponder;
}

namespace qx::chat {

struct ChatUserContract;

// The users of the entered table's chat: loaded once the table is entered, then
// followed through the activity push until the table is left.
class BoardChatUsersService final : public table::IBoardChatUsersService {
public:
    static constexpr double GET_BOARD_USERS_TIMEOUT = 5;

    struct Services {
        ChatProviderSource chat;
        std::shared_ptr<IQXEventDispatcher> bus;
        std::shared_ptr<UserService> users;
        // Runs the load of a table's users (GetChatBoardUsersCommand).
        std::function<void(std::int32_t tableId)> loadBoardUsers;
        logging::LoggerPtr log;
    };

    explicit BoardChatUsersService(Services services);

    void getBoardUsers(std::int32_t gameTableId, std::shared_ptr<server::IResponder> responder);
    void setBoardUsers(const std::vector<ChatUserContract>& users);
    void addUserBoardActivityListener();
    const std::vector<std::shared_ptr<UserChatModel>>& boardChatUsers() const { return model_.users(); }
    BoardChatUsersModel& model() { return model_; }
    // Logout: the next account's tables start empty.
    void clear() { model_.setBoardUsers({}); }

    // The table session's calls.
    void getChatBoardUsers(std::int32_t tableId) override;
    // Also empties the list: the next table never lists the last one's users.
    void removeUserBoardActivityListener() override;

private:
    void onBoardActivity(const server::Result& data);

    Services s_;
    BoardChatUsersModel model_;
    server::ResultHandler activity_;
};

}  // namespace qx::chat
