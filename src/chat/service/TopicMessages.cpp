/*
 * Holds the message list of a topic and tells listeners of its changes through signals. Ids are
 * compared as text, so messageIdText() first brings the JSON forms of an id to one spelling.
 * Lookups walk the list from the oldest message, and adding and prepending both use them to keep
 * ids unique.
 */
#include "chat/service/TopicMessages.h"

#include <algorithm>

#include "core/errors/Error.h"

namespace qx::chat {

std::string messageIdText(const nlohmann::json& id) {
    if (id.is_string()) {
        return id.get<std::string>();
    }
    // Must come before the integer test, which is also true for unsigned values:
    // 18446744073709551615 read as signed would become "-1".
    if (id.is_number_unsigned()) {
        return std::to_string(id.get<std::uint64_t>());
    }
    if (id.is_number_integer()) {
        return std::to_string(id.get<std::int64_t>());
    }
    if (id.is_number_float()) {
        // A whole number sent as a real names the same message as its integer text.
        const double d = id.get<double>();
        // Below this limit a double holds whole numbers exactly and the cast stays in range. So
        // 42.0 gives "42", while 42.5 keeps its own text.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e15) {
            return std::to_string(static_cast<std::int64_t>(d));
        }
        return id.dump();
    }
    // Null, booleans, arrays and objects give an empty id.
    return {};
}

void TopicMessages::setMessages(MessageList messages) {
    messages_ = std::move(messages);
    setMessagesSignal.emit(messages_);
}

void TopicMessages::addNewMessage(const ChatMessagePtr& message) {
    if (getMessageById(message->id())) {
        throw Error(MESSAGE_ALREADY_ADDED);
    }
    messages_.push_back(message);
    addNewMessageSignal.emit(message);
}

void TopicMessages::prependQuietly(const MessageList& messages) {
    MessageList front;
    for (const auto& message : messages) {
        // Checks the list and the messages already taken in this call, so a repeat inside the
        // given batch is dropped too. The batch keeps its order.
        const bool listed = getMessageById(message->id()) != nullptr ||
                            std::any_of(front.begin(), front.end(),
                                        [&](const ChatMessagePtr& m) { return m->id() == message->id(); });
        if (!listed) {
            front.push_back(message);
        }
    }
    messages_.insert(messages_.begin(), front.begin(), front.end());
}

void TopicMessages::moderatorDeleteMessages(const std::vector<std::string>& messageIds,
                                            const std::string& newMessage) {
    for (const auto& id : messageIds) {
        // Unknown ids are passed over without a signal.
        if (const auto message = getMessageById(id)) {
            message->moderatingDeleteMessage(newMessage);
            moderatorDeleteMessageSignal.emit(message);
        }
    }
}

void TopicMessages::deleteMessagesBySender(const std::string& globalUserId) {
    MessageList found;
    for (const auto& message : messages_) {
        if (message->senderId() == globalUserId) {
            found.push_back(message);
        }
    }
    if (found.empty()) {
        return;
    }
    // Emitted before the removal, so listeners can still find the messages in the list.
    deleteMessagesSignal.emit(found);
    std::erase_if(messages_, [&](const ChatMessagePtr& m) { return m->senderId() == globalUserId; });
}

ChatMessagePtr TopicMessages::getMessageById(const std::string& id) const {
    for (const auto& message : messages_) {
        if (message->id() == id) {
            return message;
        }
    }
    return nullptr;
}

}  // namespace qx::chat
