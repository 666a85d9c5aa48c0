/*
 * Ties one chat partner to his message list and reports changes of it to one listener. setMessages
 * and addNewMessage reach the listener; clearing and removing go straight to the list without
 * telling it. The topic must be owned by a shared_ptr when a listener is told, since it passes
 * shared_from_this.
 */
#pragma once

#include <memory>
#include <string>

#include "chat/model/TopicMessages.h"
#include "chat/model/UserChatModel.h"

namespace qx::chat {

class PrivateTopic;

// Who hears of a topic's list being set and of its new messages.
class IPrivateTopicListener {
public:
    virtual ~IPrivateTopicListener() = default;
    virtual void setMessages(const std::shared_ptr<PrivateTopic>& topic,
                             const TopicMessages::MessageList& messages) = 0;
    virtual void addNewMessage(const std::shared_ptr<PrivateTopic>& topic, const ChatMessagePtr& message) = 0;
};

// One conversation with one partner, keyed by his global id.
class PrivateTopic : public std::enable_shared_from_this<PrivateTopic> {
public:
    // The user must not be null, as id() reads through it.
    explicit PrivateTopic(std::shared_ptr<UserChatModel> user) : user_(std::move(user)) {}

    const std::shared_ptr<UserChatModel>& user() const { return user_; }
    const std::string& id() const { return user_->globalUserId(); }
    bool isMessageLoadExecute() const { return isMessageLoadExecute_; }
    void setIsMessageLoadExecute(bool value) { isMessageLoadExecute_ = value; }
    // One listener at a time: a second call replaces the first.
    void setListener(std::weak_ptr<IPrivateTopicListener> listener) { listener_ = std::move(listener); }

    void setMessages(TopicMessages::MessageList messages);
    // A listed id is a caller's error ("Message already added").
    void addNewMessage(const ChatMessagePtr& message);
    void clearAllMessages() { messages_.clearAllMessages(); }
    void removeMessage(const ChatMessagePtr& message) { messages_.removeMessage(message); }
    ChatMessagePtr getMessageById(const std::string& id) const { return messages_.getMessageById(id); }
    const TopicMessages::MessageList& messages() const { return messages_.messages(); }

private:
    std::shared_ptr<UserChatModel> user_;
    TopicMessages messages_;
    bool isMessageLoadExecute_ = false;
    // Weak, because the listening PrivateChatModel owns its topics; a strong pointer would keep
    // both alive in a ring.
    std::weak_ptr<IPrivateTopicListener> listener_;
};

using PrivateTopicPtr = std::shared_ptr<PrivateTopic>;

}  // namespace qx::chat
