/*
 * Keeps the table chat's users and announces each single join or leave after the list has changed,
 * so a handler that reads the list finds the new state.
 */
#include "chat/model/BoardChatUsersModel.h"

#include <algorithm>

#include "chat/model/ChatEvent.h"
#include "core/errors/Error.h"
#include "core/events/IQXEventDispatcher.h"

namespace qx::chat {

void BoardChatUsersModel::addUser(const std::shared_ptr<UserChatModel>& user) {
    // Checked before anything changes: a duplicate id throws with the list and the online flag
    // untouched and no event sent.
    if (getUserByGlobalUserId(user->globalUserId())) {
        throw Error(CHAT_USER_ALREADY_ADDED);
    }
    user->setIsOnline(true);
    users_.push_back(user);
    bus_->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_BOARD_USER_JOIN, user);
}

void BoardChatUsersModel::removeUser(const std::string& globalUserId) {
    const auto it = std::find_if(users_.begin(), users_.end(), [&](const std::shared_ptr<UserChatModel>& u) {
        return u->globalUserId() == globalUserId;
    });
    if (it == users_.end()) {
        return;
    }
    // This copy keeps the user alive for the event, since erase drops the list's own reference and
    // invalidates the iterator.
    const std::shared_ptr<UserChatModel> user = *it;
    users_.erase(it);
    bus_->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_BOARD_USER_LEAVE, user);
}

std::shared_ptr<UserChatModel> BoardChatUsersModel::getUserByGlobalUserId(
    const std::string& globalUserId) const {
    for (const auto& user : users_) {
        if (user->globalUserId() == globalUserId) {
            return user;
        }
    }
    return nullptr;
}

}  // namespace qx::chat
