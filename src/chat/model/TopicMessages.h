#pragma once

#include <sigc++/signal.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "chat/model/ChatMessageModel.h"

namespace qx::chat {

// The message list of one topic, oldest first; no two messages share an id. Messages are
// found by id through an index, so a long list costs nothing per message; a list with a
// limit lets its oldest messages go beyond it.
class TopicMessages {
public:
    using MessageList = std::vector<ChatMessagePtr>;

    static constexpr const char* MESSAGE_ALREADY_ADDED = "Message already added";

    // The list becomes the topic's list, announced.
    void setMessages(MessageList messages);
    // Appends and announces; a listed id is a caller's error (Error MESSAGE_ALREADY_ADDED).
    // Beyond the limit the oldest message goes first, unannounced.
    void addNewMessage(const ChatMessagePtr& message);
    // Puts messages before the listed ones, listed ids skipped, and announces the whole list
    // as set when any went in; beyond the limit the oldest of them go.
    void prependMessages(const MessageList& messages);
    // Marks the first message of each id deleted with the new text, each one announced.
    void moderatorDeleteMessages(const std::vector<std::string>& messageIds, const std::string& newMessage);
    // Announces a sender's messages, then takes them out; nothing when he has none.
    void deleteMessagesBySender(const std::string& globalUserId);
    // Empties the list, without announcement.
    void clearAllMessages();
    // That very record, without an event (a complained message leaves its conversation).
    void removeMessage(const ChatMessagePtr& message);
    ChatMessagePtr getMessageById(const std::string& id) const;
    const MessageList& messages() const { return messages_; }

    // The most messages kept; 0 is no limit (the default).
    void setLimit(std::size_t limit) { limit_ = limit; }
    std::size_t limit() const { return limit_; }
    // How many of the oldest messages the limit has taken since the list was last emptied.
    std::size_t droppedCount() const { return dropped_; }

    sigc::signal<void(const MessageList&)> setMessagesSignal;
    sigc::signal<void(const ChatMessagePtr&)> addNewMessageSignal;
    sigc::signal<void(const ChatMessagePtr&)> moderatorDeleteMessageSignal;
    sigc::signal<void(const MessageList&)> deleteMessagesSignal;

private:
    void reindex();
    void unindex(const ChatMessagePtr& message);
    // Takes the oldest messages beyond the limit.
    void trim();

    MessageList messages_;
    // The first message of each id in the list.
    std::unordered_map<std::string, ChatMessagePtr> byId_;
    std::size_t limit_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace qx::chat
