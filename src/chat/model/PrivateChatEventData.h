#pragma once

#include <memory>
#include <vector>

#include "chat/model/ChatMessageModel.h"

namespace qx::chat {

class PrivateTopic;

// What the private chat's events carry about a topic (ChatEvent).

// "on_new_private_message".
struct PrivateMessageData {
    std::shared_ptr<PrivateTopic> topic;
    ChatMessagePtr message;
};

// "get_private_message_history_complete".
struct PrivateMessagesCompleteData {
    std::shared_ptr<PrivateTopic> topic;
    std::vector<ChatMessagePtr> messages;
};

}  // namespace qx::chat
