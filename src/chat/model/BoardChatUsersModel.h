#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chat/model/UserChatModel.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::chat {

// The users present in the table chat, in the order of loading and joining; one entry per id.
class BoardChatUsersModel {
public:
    static constexpr const char* CHAT_USER_ALREADY_ADDED = "Chat user already added";

    explicit BoardChatUsersModel(std::shared_ptr<IQXEventDispatcher> bus) : bus_(std::move(bus)) {}

    // Replaces the list, without events.
    void setBoardUsers(std::vector<std::shared_ptr<UserChatModel>> users) { users_ = std::move(users); }
    // Marks the user online, appends him and raises "on_chat_user_join".
    void addUser(const std::shared_ptr<UserChatModel>& user);
    // Takes the entry of the id out and raises "on_chat_user_leave"; nothing for an id not listed.
    void removeUser(const std::string& globalUserId);
    std::shared_ptr<UserChatModel> getUserByGlobalUserId(const std::string& globalUserId) const;
    const std::vector<std::shared_ptr<UserChatModel>>& users() const { return users_; }

private:
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::vector<std::shared_ptr<UserChatModel>> users_;
};

}  // namespace qx::chat
