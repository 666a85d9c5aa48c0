/*
 * Sets out what pages and commands may ask of the private chat: fetch the partners and the
 * histories, open, look up and drop topics, and send a message. Answers to the two fetches go to
 * the responder passed in, while topic changes take effect at once on the list behind topics().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chat/model/PrivateTopic.h"
#include "server/session/Neighbours.h"

namespace qx {
class UserBaseModel;
}
namespace qx::server {
class IResponder;
}

namespace qx::chat {

class ISendMessageResponder;
struct PrivateChatUsersVectorContract;

// The private conversations, one topic per partner.
class IPrivateChatService : public server::IPrivateChatService {
public:
    static constexpr const char* OWN_TOPIC = "You don't create topic as your guid";
    static constexpr const char* TOPIC_ALREADY_CREATED = "Topic already created";
    static constexpr const char* OWN_MESSAGE = "You don't send message as your guid";

    virtual void getPrivateUsers(std::shared_ptr<server::IResponder> responder) = 0;
    // Throws Error for the user's own id or a partner already listed, so look the topic up first;
    // null when no user model can be made.
    virtual PrivateTopicPtr createNewTopic(const UserBaseModel& user) = 0;
    virtual void setPrivateUsers(const PrivateChatUsersVectorContract& records) = 0;
    virtual void getPrivateMessageHistory(std::shared_ptr<server::IResponder> responder,
                                          const std::string& receiverGlobalId) = 0;
    virtual void sendPrivateMessage(const std::string& message, const UserChatModel& receiver,
                                    const std::shared_ptr<ISendMessageResponder>& responder) = 0;
    virtual PrivateTopicPtr getTopicByReceiverGlobalId(const std::string& receiverGlobalId) const = 0;
    virtual void removeTopicByReceiverGlobalId(const std::string& receiverGlobalId) = 0;
    virtual void removeAllTopics() = 0;
    // Handed out by reference: loop over a copy when the loop itself removes topics.
    virtual const std::vector<PrivateTopicPtr>& topics() const = 0;
};

}  // namespace qx::chat
