/*
 * Splits each load in two: a get method takes the responder for the answer, and the matching set
 * method takes the contract with the data.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chat/model/ChatBlackListModel.h"

namespace qx::server {
class IResponder;
}

namespace qx::chat {

struct ChatUsersVectorContract;
struct ReasonsViolationChatContract;

// The player's chat black list and the complaint reasons.
class IChatBlackListService {
public:
    virtual ~IChatBlackListService() = default;
    virtual void getBanReasons(std::shared_ptr<server::IResponder> responder) = 0;
    virtual void setBanReasons(const ReasonsViolationChatContract& contract) = 0;
    virtual const std::vector<std::string>& banReasons() const = 0;
    virtual void getUserBlackList(std::shared_ptr<server::IResponder> responder) = 0;
    virtual void setUserBlackList(const ChatUsersVectorContract& contract) = 0;
    virtual void addUserToBlackList(const std::shared_ptr<UserChatModel>& user) = 0;
    virtual void removeUserFromBlackList(const UserChatModel& user) = 0;
    virtual std::shared_ptr<UserChatModel> getUserById(const std::string& globalUserId) const = 0;
    // Returned by reference, so a loop over it must not add or remove users, which could
    // invalidate its iterators.
    virtual const std::vector<std::shared_ptr<UserChatModel>>& chatBlackList() const = 0;
    // Gives write access to the list itself; ChatLogout clears the black list through it.
    virtual ChatBlackListModel& chatBlackListModel() = 0;
};

}  // namespace qx::chat
