/*
 * Keeps the private topics in display order, one per partner id, and passes their news on to the
 * event bus. addTopic makes the model the topic's listener; when that topic later gets messages it
 * calls setMessages or addNewMessage here, which dispatch a ChatEvent. The bus must not be null.
 */
#include "chat/model/PrivateChatModel.h"

#include <algorithm>

#include "chat/model/ChatEvent.h"
#include "chat/model/PrivateChatEventData.h"
#include "core/events/IQXEventDispatcher.h"

namespace qx::chat {

void PrivateChatModel::addTopic(const PrivateTopicPtr& topic, int index) {
    if (!topic || getTopicByReceiverGlobalId(topic->id())) {
        return;
    }
    // The topic gets a weak pointer, which is empty unless a shared_ptr already owns this model;
    // the topic would then report to no one.
    topic->setListener(weak_from_this());
    // With three topics, index 1 inserts before the second, while -1, 3 or 7 append.
    if (index < 0 || static_cast<std::size_t>(index) >= topics_.size()) {
        topics_.push_back(topic);
    } else {
        topics_.insert(topics_.begin() + index, topic);
    }
}

PrivateTopicPtr PrivateChatModel::getTopicByReceiverGlobalId(const std::string& id) const {
    for (const auto& topic : topics_) {
        if (topic->id() == id) {
            return topic;
        }
    }
    return nullptr;
}

void PrivateChatModel::removeTopicByReceiverGlobalId(const std::string& id) {
    const auto it =
        std::find_if(topics_.begin(), topics_.end(), [&](const PrivateTopicPtr& t) { return t->id() == id; });
    if (it != topics_.end()) {
        (*it)->clearAllMessages();
        topics_.erase(it);
    }
}

void PrivateChatModel::removeAllTopics() {
    topics_.clear();
}

void PrivateChatModel::setMessages(const PrivateTopicPtr& topic, const TopicMessages::MessageList& messages) {
    // Without a listener the event data, which copies the whole list, is not built.
    if (bus_->hasEventListener(ChatEvent::SET_PRIVATE_MESSAGES_COMPLETE)) {
        bus_->dispatchEventClassWith<ChatEvent>(ChatEvent::SET_PRIVATE_MESSAGES_COMPLETE,
                                                PrivateMessagesCompleteData{topic, messages});
    }
}

void PrivateChatModel::addNewMessage(const PrivateTopicPtr& topic, const ChatMessagePtr& message) {
    if (bus_->hasEventListener(ChatEvent::ON_NEW_PRIVATE_MESSAGE)) {
        bus_->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_NEW_PRIVATE_MESSAGE,
                                                PrivateMessageData{topic, message});
    }
}

}  // namespace qx::chat
