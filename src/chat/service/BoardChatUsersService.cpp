/*
 * Keeps the list of users at the entered table's chat. A load replaces the whole list, after which
 * join and leave pushes change it one user at a time, until removing the listener empties it. The
 * load itself runs outside, through the loadBoardUsers callback, and comes back through
 * getBoardUsers and setBoardUsers.
 */
#include "chat/service/BoardChatUsersService.h"

#include <algorithm>

#include "chat/model/ChatUserRecords.h"
#include "server/IResponder.h"
#include "server/providers/IChatProvider.h"
#include "users/profile/UserService.h"

namespace qx::chat {

BoardChatUsersService::BoardChatUsersService(Services services) : s_(std::move(services)), model_(s_.bus) {
    activity_ = server::ResultHandler([this](const server::Result& r) { onBoardActivity(r); });
}

// Without a provider the responder gets its error before this method returns, so callers must be
// ready for an immediate answer. The responder must not be null.
void BoardChatUsersService::getBoardUsers(std::int32_t gameTableId,
                                          std::shared_ptr<server::IResponder> responder) {
    const auto chat = s_.chat();
    if (!chat) {
        responder->errorHandler(server::OperationError(server::OperationError::NOT_CONNECTED,
                                                       server::OperationError::SERVICE_NOT_CONNECTED));
        return;
    }
    chat->getBoardUsers(gameTableId)
        .addResponder(std::move(responder))
        .setResultClassType<ChatUsersVectorContract>()
        .timeOut(GET_BOARD_USERS_TIMEOUT)
        .execute();
}

void BoardChatUsersService::setBoardUsers(const std::vector<ChatUserContract>& users) {
    std::vector<std::shared_ptr<UserChatModel>> list;
    for (const auto& record : users) {
        // Runs for duplicates too: for ids A, B, A the list becomes A, B with the first A's model,
        // while the second A's nickname still reaches the shared profile.
        auto user = getOrCreateUserChatModelByContract(s_.users.get(), record);
        if (!user) {
            continue;
        }
        // One entry per id, as the list's other changes keep it.
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<UserChatModel>& u) {
                return u->globalUserId() == user->globalUserId();
            });
        if (!listed) {
            list.push_back(std::move(user));
        }
    }
    // Passed without a move, because the loop below still walks the list.
    model_.setBoardUsers(list);
    for (const auto& user : list) {
        user->setIsOnline(true);
    }
}

// GetChatBoardUsersCommand calls this after a successful load. A join handled earlier would be
// lost when setBoardUsers replaces the list.
void BoardChatUsersService::addUserBoardActivityListener() {
    if (const auto chat = s_.chat()) {
        chat->userBoardActivityListener()
            .addResultHandler(activity_)
            .setResultClassType<ChatUserUpdate>()
            .execute();
    }
}

void BoardChatUsersService::getChatBoardUsers(std::int32_t tableId) {
    if (s_.loadBoardUsers) {
        s_.loadBoardUsers(tableId);
    }
}

void BoardChatUsersService::removeUserBoardActivityListener() {
    if (const auto chat = s_.chat()) {
        chat->userBoardActivityListener().removeResultHandler(activity_);
    }
    // Comes after the handler's removal, so that a push cannot refill the list, and runs without a
    // provider as well.
    model_.setBoardUsers({});
}

void BoardChatUsersService::onBoardActivity(const server::Result& data) {
    const auto* record = data.get<ChatUserUpdate>();
    if (record == nullptr || !record->user) {
        s_.log->error("invalid contract: {0}", data.toString());
        return;
    }
    // A missing id becomes the empty text; a join with an invalid id then yields no user and adds
    // nothing.
    const std::string id = record->user->globalUserId.value_or(std::string());
    switch (record->activity) {
        case ChatUserUpdate::ACTIVITY_JOIN:
            // Checked before the model is built, so a repeated join neither adds a second entry
            // nor touches the profile.
            if (!model_.getUserByGlobalUserId(id)) {
                if (auto user = getOrCreateUserChatModelByContract(s_.users.get(), *record->user)) {
                    model_.addUser(user);
                }
            }
            break;
        case ChatUserUpdate::ACTIVITY_LEAVE:
            model_.removeUser(id);
            break;
        // Other activities leave the list as it is.
        default:
            break;
    }
}

}  // namespace qx::chat
