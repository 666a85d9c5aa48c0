#pragma once

#include <sigc++/signal.h>

#include <string>
#include <vector>

#include "chat/service/ChatMessageModel.h"

namespace qx::chat {

// The message list of one topic, oldest first; no two messages share an id.
class TopicMessages {
public:
    using MessageList = std::vector<ChatMessagePtr>;

    static constexpr const char* MESSAGE_ALREADY_ADDED = "Message already added";

    // The list becomes the topic's list, announced.
    void setMessages(MessageList messages);
    // Appends and announces; a listed id is a caller's error (Error MESSAGE_ALREADY_ADDED).
    void addNewMessage(const ChatMessagePtr& message);
    // Puts messages before the listed ones, without announcement; listed ids are skipped.
    void prependQuietly(const MessageList& messages);
    // Marks the first message of each id deleted with the new text, each one announced.
    void moderatorDeleteMessages(const std::vector<std::string>& messageIds, const std::string& newMessage);
    // Announces a sender's messages, then takes them out; nothing when he has none.
    void deleteMessagesBySender(const std::string& globalUserId);
    // Empties the list, without announcement.
    void clearAllMessages() { messages_.clear(); }
    // That very record, without an event (a complained message leaves its conversation).
    void removeMessage(const ChatMessagePtr& message) { std::erase(messages_, message); }
    ChatMessagePtr getMessageById(const std::string& id) const;
    const MessageList& messages() const { return messages_; }

    sigc::signal<void(const MessageList&)> setMessagesSignal;
    sigc::signal<void(const ChatMessagePtr&)> addNewMessageSignal;
    sigc::signal<void(const ChatMessagePtr&)> moderatorDeleteMessageSignal;
    sigc::signal<void(const MessageList&)> deleteMessagesSignal;

private:
    MessageList messages_;
};

}  // namespace qx::chat
