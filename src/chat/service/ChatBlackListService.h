/*
 * Holds the black list and complaint reasons in memory behind an interface, so that chat services
 * can filter senders without asking the server.
 */
#pragma once

#include <memory>

#include "chat/service/ChatServices.h"
#include "chat/service/IChatBlackListService.h"
#include "core/logging/ILogger.h"

namespace qx {
class UserService;
}

namespace qx::chat {

class ChatBlackListService final : public IChatBlackListService {
public:
    // Applies to the reasons request; the black list request sets no time-out of its own.
    static constexpr double GET_BAN_REASONS_TIMEOUT = 5;

    struct Services {
        // Called anew for each request and may yield none, so no provider is held between calls.
        ChatProviderSource chat;
        std::shared_ptr<UserService> users;
        std::shared_ptr<IQXEventDispatcher> bus;
        logging::LoggerPtr log;
    };

    explicit ChatBlackListService(Services services);

    void getBanReasons(std::shared_ptr<server::IResponder> responder) override;
    void setBanReasons(const ReasonsViolationChatContract& contract) override;
    const std::vector<std::string>& banReasons() const override { return banReasons_; }
    void getUserBlackList(std::shared_ptr<server::IResponder> responder) override;
    void setUserBlackList(const ChatUsersVectorContract& contract) override;
    void addUserToBlackList(const std::shared_ptr<UserChatModel>& user) override;
    void removeUserFromBlackList(const UserChatModel& user) override;
    // None for a user who is not listed, which lets callers use it as the black list test.
    std::shared_ptr<UserChatModel> getUserById(const std::string& globalUserId) const override {
        return model_.getUserById(globalUserId);
    }
    const std::vector<std::shared_ptr<UserChatModel>>& chatBlackList() const override {
        return model_.users();
    }
    ChatBlackListModel& chatBlackListModel() override { return model_; }

private:
    // Must stay before model_, whose construction reads the bus from it.
    Services s_;
    ChatBlackListModel model_;
    // Sorted in descending order by setBanReasons.
    std::vector<std::string> banReasons_;
};

}  // namespace qx::chat
