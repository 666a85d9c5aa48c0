/*
 * Forwards the message list's three signals to the bus as chat events, each carrying the message
 * or the list of messages concerned, so listeners need no link to the list.
 */
#include "chat/model/BoardChatModel.h"

#include "chat/model/ChatEvent.h"
#include "core/events/IQXEventDispatcher.h"

namespace qx::chat {

BoardChatModel::BoardChatModel(std::shared_ptr<IQXEventDispatcher> bus) : bus_(std::move(bus)) {
    messages_.setLimit(MESSAGE_LIMIT);
    // The handlers capture this, so the model must stay at one address while messages_ can signal.
    messages_.addNewMessageSignal.connect(([this](const ChatMessagePtr& m) {
        bus_->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_NEW_MESSAGE, m);
    }));
    messages_.moderatorDeleteMessageSignal.connect(([this](const ChatMessagePtr& m) {
        bus_->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_MODERATOR_DELETE_MESSAGE, m);
    }));
    messages_.deleteMessagesSignal.connect(([this](const TopicMessages::MessageList& list) {
        bus_->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_DELETE_MESSAGES, list);
    }));
}

}  // namespace qx::chat
