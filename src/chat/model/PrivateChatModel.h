#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chat/model/PrivateTopic.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::chat {

// The ordered topics (index 0 shown first); their news become chat events.
class PrivateChatModel final : public IPrivateTopicListener,
                               public std::enable_shared_from_this<PrivateChatModel> {
public:
    explicit PrivateChatModel(std::shared_ptr<IQXEventDispatcher> bus) : bus_(std::move(bus)) {}

    // Appends (index -1) or inserts; nothing when a topic of that id is listed.
    void addTopic(const PrivateTopicPtr& topic, int index = -1);
    PrivateTopicPtr getTopicByReceiverGlobalId(const std::string& id) const;
    void removeTopicByReceiverGlobalId(const std::string& id);
    void removeAllTopics();
    const std::vector<PrivateTopicPtr>& topics() const { return topics_; }

    void setMessages(const PrivateTopicPtr& topic, const TopicMessages::MessageList& messages) override;
    void addNewMessage(const PrivateTopicPtr& topic, const ChatMessagePtr& message) override;

private:
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::vector<PrivateTopicPtr> topics_;
};

}  // namespace qx::chat
