/*
 * Declares the service that owns the private topics and the small factory that builds them.
 * Requests and server events come in through the service, the factory turns their records into
 * topics and messages, and the shared model stores the topics. Lookup, removal and listing go
 * straight to that model, so it is the one place where the list lives.
 */
#pragma once

#include <memory>

#include "chat/model/PrivateChatModel.h"
#include "chat/service/ChatServices.h"
#include "chat/service/IPrivateChatService.h"
#include "core/logging/ILogger.h"
#include "server/Result.h"

namespace qx {
class IQXEventDispatcher;
class UserService;
}  // namespace qx

namespace qx::chat {

class IChatBlackListService;
class IChatUserService;
struct ChatMessageContract;

// Makes topics (through the user registry) and message models.
class PrivateChatFactory {
public:
    explicit PrivateChatFactory(std::shared_ptr<UserService> users) : users_(std::move(users)) {}
    // None when the registry makes no user of the record (no valid id).
    PrivateTopicPtr createTopic(const UserBasicContract& record) const;
    // Static because a message is built from its record alone, without the registry.
    static ChatMessagePtr createMessageModel(const ChatMessageContract& record);

private:
    std::shared_ptr<UserService> users_;
};

class PrivateChatService final : public IPrivateChatService {
public:
    static constexpr double REQUEST_TIMEOUT = 5;

    // The two sources are called whenever a provider is needed and may give null. The registry is
    // tested before use, but the bus, the chat user service, the black list and the log are used
    // unchecked and must be set.
    struct Services {
        ChatProviderSource chat;
        PokerUserProviderSource pokerUser;
        std::shared_ptr<IQXEventDispatcher> bus;
        std::shared_ptr<UserService> users;
        std::shared_ptr<IChatUserService> chatUser;
        std::shared_ptr<IChatBlackListService> blackList;
        logging::LoggerPtr log;
    };

    explicit PrivateChatService(Services services);

    // Attaches the handlers for new messages and partner activity; until it is called, neither
    // arrives.
    void subscribe() override;
    void getPrivateUsers(std::shared_ptr<server::IResponder> responder) override;
    PrivateTopicPtr createNewTopic(const UserBaseModel& user) override;
    void setPrivateUsers(const PrivateChatUsersVectorContract& records) override;
    void getPrivateMessageHistory(std::shared_ptr<server::IResponder> responder,
                                  const std::string& receiverGlobalId) override;
    void sendPrivateMessage(const std::string& message, const UserChatModel& receiver,
                            const std::shared_ptr<ISendMessageResponder>& responder) override;
    PrivateTopicPtr getTopicByReceiverGlobalId(const std::string& id) const override {
        return model_->getTopicByReceiverGlobalId(id);
    }
    void removeTopicByReceiverGlobalId(const std::string& id) override {
        model_->removeTopicByReceiverGlobalId(id);
    }
    void removeAllTopics() override { model_->removeAllTopics(); }
    const std::vector<PrivateTopicPtr>& topics() const override { return model_->topics(); }

private:
    bool isMe(const std::string& globalUserId) const;
    void onNewMessage(const server::Result& data);
    void onUserActivity(const server::Result& data);

    // Must stay declared before the model and the factory: members are initialised in declaration
    // order, and both are built from its bus and registry.
    Services s_;
    std::shared_ptr<PrivateChatModel> model_;
    PrivateChatFactory factory_;
    // Both handlers capture this object's address, so they are tied to this very instance.
    server::ResultHandler newMessage_;
    server::ResultHandler activity_;
};

}  // namespace qx::chat
