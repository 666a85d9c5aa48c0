/*
 * Stores a topic's messages first and then tells its listener, if one is still alive; a refused
 * duplicate throws before that, so the listener never hears of it.
 */
#include "chat/model/PrivateTopic.h"

namespace qx::chat {

void PrivateTopic::setMessages(TopicMessages::MessageList messages) {
    messages_.setMessages(std::move(messages));
    if (const auto listener = listener_.lock()) {
        listener->setMessages(shared_from_this(), messages_.messages());
    }
}

void PrivateTopic::addNewMessage(const ChatMessagePtr& message) {
    messages_.addNewMessage(message);
    if (const auto listener = listener_.lock()) {
        listener->addNewMessage(shared_from_this(), message);
    }
}

}  // namespace qx::chat
