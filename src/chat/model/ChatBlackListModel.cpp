/*
 * Adds and removes black-listed users by global id and is strict both ways: adding a listed id or
 * removing an unlisted one throws before the list changes.
 */
#include "chat/model/ChatBlackListModel.h"

#include <algorithm>

#include "chat/model/ChatEvent.h"
#include "core/errors/Error.h"
#include "core/events/IQXEventDispatcher.h"

namespace qx::chat {

void ChatBlackListModel::addUser(const std::shared_ptr<UserChatModel>& user) {
    if (getUserById(user->globalUserId())) {
        throw Error(USER_ALREADY_ADDED);
    }
    users_.push_back(user);
    // Raised after the append, so a handler asking isUserInBlackList already gets true.
    bus_->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_ADD_USER_TO_BLACKLIST, user);
}

void ChatBlackListModel::removeUser(const UserChatModel& user) {
    const auto it = std::find_if(users_.begin(), users_.end(), [&](const std::shared_ptr<UserChatModel>& u) {
        // Compares ids, not pointers, so a different object with the same id also removes the
        // entry.
        return u->globalUserId() == user.globalUserId();
    });
    if (it == users_.end()) {
        throw Error(USER_NOT_FOUND);
    }
    users_.erase(it);
}

std::shared_ptr<UserChatModel> ChatBlackListModel::getUserById(const std::string& globalUserId) const {
    for (const auto& user : users_) {
        if (user->globalUserId() == globalUserId) {
            return user;
        }
    }
    return nullptr;
}

}  // namespace qx::chat
