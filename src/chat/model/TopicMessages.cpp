/*
 * Holds a topic's messages as an ordered list plus an index by id, and announces changes through
 * signals. Methods that change the list keep the index in step, so getMessageById and the
 * duplicate check need no scan. Signals run inside the call and after the change, except in
 * deleteMessagesBySender, which announces first.
 */
#include "chat/model/TopicMessages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/errors/Error.h"

namespace qx::chat {

std::string messageIdText(const nlohmann::json& id) {
    if (id.is_string()) {
        return id.get<std::string>();
    }
    // Unsigned comes first: is_number_integer is true for unsigned values too, and one above the
    // int64 range would not survive that branch.
    if (id.is_number_unsigned()) {
        return std::to_string(id.get<std::uint64_t>());
    }
    if (id.is_number_integer()) {
        return std::to_string(id.get<std::int64_t>());
    }
    if (id.is_number_float()) {
        // A whole number sent as a real names the same message as its integer text.
        const double d = id.get<double>();
        // 42.0 gives "42", while 1.5 stays "1.5". The bound lies below 2^53, up to which a double
        // holds whole numbers exactly.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e15) {
            return std::to_string(static_cast<std::int64_t>(d));
        }
        return id.dump();
    }
    // Null, booleans, arrays and objects give an empty text.
    return {};
}

void TopicMessages::setMessages(MessageList messages) {
    messages_ = std::move(messages);
    reindex();
    setMessagesSignal.emit(messages_);
}

void TopicMessages::reindex() {
    byId_.clear();
    for (const auto& message : messages_) {
        // emplace keeps an entry already there, so of two messages with one id the first is found.
        byId_.emplace(message->id(), message);
    }
}

void TopicMessages::unindex(const ChatMessagePtr& message) {
    const auto it = byId_.find(message->id());
    // Another record may be indexed under this id, and it must stay findable.
    if (it == byId_.end() || it->second != message) {
        return;
    }
    byId_.erase(it);
    // A list set whole may hold the id twice: the next of them is found from then on.
    const auto next = std::find_if(messages_.begin(), messages_.end(), [&](const ChatMessagePtr& m) {
        return m != message && m->id() == message->id();
    });
    if (next != messages_.end()) {
        byId_.emplace((*next)->id(), *next);
    }
}

void TopicMessages::trim() {
    if (limit_ == 0 || messages_.size() <= limit_) {
        return;
    }
    const auto over = static_cast<std::ptrdiff_t>(messages_.size() - limit_);
    for (auto it = messages_.begin(); it != messages_.begin() + over; ++it) {
        byId_.erase((*it)->id());
    }
    messages_.erase(messages_.begin(), messages_.begin() + over);
    dropped_ += static_cast<std::size_t>(over);
}

void TopicMessages::addNewMessage(const ChatMessagePtr& message) {
    // Checked before anything changes, so a refused message leaves list and index as they were.
    if (getMessageById(message->id())) {
        throw Error(MESSAGE_ALREADY_ADDED);
    }
    messages_.push_back(message);
    byId_.emplace(message->id(), message);
    trim();
    addNewMessageSignal.emit(message);
}

void TopicMessages::prependMessages(const MessageList& messages) {
    MessageList front;
    for (const auto& message : messages) {
        // One emplace filters out both the ids already listed and repeats within the batch.
        if (byId_.emplace(message->id(), message).second) {
            front.push_back(message);
        }
    }
    if (front.empty()) {
        return;
    }
    messages_.insert(messages_.begin(), front.begin(), front.end());
    // Trimming cuts at the front: with limit 100, 95 listed and 10 put before them, the first five
    // of the new ones go.
    trim();
    setMessagesSignal.emit(messages_);
}

void TopicMessages::moderatorDeleteMessages(const std::vector<std::string>& messageIds,
                                            const std::string& newMessage) {
    for (const auto& id : messageIds) {
        // Ids not listed are skipped; a marked message keeps its place in the list.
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
    // Listeners can still look the messages up in the list while this runs; they get a separate
    // list of them.
    deleteMessagesSignal.emit(found);
    std::erase_if(messages_, [&](const ChatMessagePtr& m) { return m->senderId() == globalUserId; });
    reindex();
}

void TopicMessages::clearAllMessages() {
    messages_.clear();
    byId_.clear();
    dropped_ = 0;
}

void TopicMessages::removeMessage(const ChatMessagePtr& message) {
    if (std::erase(messages_, message) > 0) {
        unindex(message);
    }
}

ChatMessagePtr TopicMessages::getMessageById(const std::string& id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

}  // namespace qx::chat
