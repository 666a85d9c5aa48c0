/*
 * Turns a wire record into the client's own message, copying what it needs so that the record may
 * go afterwards. Gaps are settled once, on construction: a missing sender becomes an empty
 * contract, while a missing receiver stays missing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "chat/model/ChatMessageRecords.h"

namespace qx::chat {

// One message as the client keeps it; only a moderator's deletion changes it.
class ChatMessageModel {
public:
    // The id becomes text here, so a numeric 42 is kept as "42" and ids can be compared as
    // strings.
    explicit ChatMessageModel(const ChatMessageContract& record)
        : id_(messageIdText(record.id)),
          kind_(record.kind),
          message_(record.message),
          timestamp_(record.timestamp),
          sender_(record.sender.value_or(UserBasicContract{})),
          receiver_(record.receiver) {}

    const std::string& id() const { return id_; }
    std::uint32_t kind() const { return kind_; }
    const std::string& message() const { return message_; }
    const std::string& timestamp() const { return timestamp_; }
    const UserBasicContract& sender() const { return sender_; }
    const std::optional<UserBasicContract>& receiver() const { return receiver_; }
    // Empty both for a message without a sender and for a sender without a global id.
    std::string senderId() const { return sender_.globalUserId.value_or(std::string()); }
    std::string receiverId() const {
        return receiver_ ? receiver_->globalUserId.value_or(std::string()) : std::string();
    }
    bool isDeleted() const { return isDeleted_; }

    // Replaces the text in place, so every holder of the shared message sees the new one and the
    // old text is gone; id, sender and timestamp stay.
    void moderatingDeleteMessage(const std::string& newMessage) {
        isDeleted_ = true;
        message_ = newMessage;
    }

private:
    std::string id_;
    std::uint32_t kind_;
    std::string message_;
    std::string timestamp_;
    UserBasicContract sender_;
    std::optional<UserBasicContract> receiver_;
    bool isDeleted_ = false;
};

using ChatMessagePtr = std::shared_ptr<ChatMessageModel>;

}  // namespace qx::chat
