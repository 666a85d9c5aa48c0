#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chat/model/UserChatModel.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::chat {

// The black-listed users in the order they were added; one entry per global id.
class ChatBlackListModel {
public:
    static constexpr const char* USER_ALREADY_ADDED = "User already added";
    static constexpr const char* USER_NOT_FOUND = "User not found";

    explicit ChatBlackListModel(std::shared_ptr<IQXEventDispatcher> bus) : bus_(std::move(bus)) {}

    // Appends and raises "on_add_user_to_blacklist".
    void addUser(const std::shared_ptr<UserChatModel>& user);
    // Takes the entry of the user's id out, without an event.
    void removeUser(const UserChatModel& user);
    bool isUserInBlackList(const UserChatModel& user) const {
        return getUserById(user.globalUserId()) != nullptr;
    }
    std::shared_ptr<UserChatModel> getUserById(const std::string& globalUserId) const;
    const std::vector<std::shared_ptr<UserChatModel>>& users() const { return users_; }
    // Logout: the next account starts with its own list.
    void clear() { users_.clear(); }

private:
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::vector<std::shared_ptr<UserChatModel>> users_;
};

}  // namespace qx::chat
