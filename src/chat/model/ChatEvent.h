/*
 * Names the chat's events and defines payloads for some of them. A sender dispatches a ChatEvent
 * with one of the type strings and its data, and the handler has to know from that string which
 * data to expect: ON_NEW_MESSAGE comes with a ChatMessagePtr from the table chat's model,
 * ON_BOARD_USER_JOIN with a shared UserChatModel.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat/model/ChatMessageModel.h"
#include "core/events/DataEvent.h"
#include "users/records/UserContracts.h"

namespace qx {
class UserBaseModel;
}

namespace qx::chat {

// Declaring these names is enough here because they appear only inside shared_ptr; code that uses
// the objects needs their full headers.
class ISendMessageResponder;
class UserChatModel;

// The chat's event class on the application-wide dispatcher.
class ChatEvent : public DataEvent {
public:
    using DataEvent::DataEvent;
    // Names ChatEvent as the type to copy into; a class derived from it would need its own
    // override to keep its type.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<ChatEvent>(); }

    static constexpr const char* SEND_MESSAGE = "send_message";
    static constexpr const char* ON_NEW_MESSAGE = "on_new_message";
    static constexpr const char* ON_MODERATOR_DELETE_MESSAGE = "on_moderator_delete_message";
    static constexpr const char* ON_DELETE_MESSAGES = "on_delete_messages";
    static constexpr const char* SEND_MESSAGE_TO_RECEIVER = "send_message_to_receiver";
    // For join and leave the constant says board but the string says chat; the string is what
    // travels as the event's type.
    static constexpr const char* ON_BOARD_USER_JOIN = "on_chat_user_join";
    static constexpr const char* ON_BOARD_USER_LEAVE = "on_chat_user_leave";
    static constexpr const char* ON_ADD_USER_TO_BLACKLIST = "on_add_user_to_blacklist";
    static constexpr const char* CHAT_MESSAGES_VIEWED = "chat_messages_viewed";
    static constexpr const char* PRIVATE_CHAT_MESSAGES_VIEWED = "private_chat_messages_viewed";
    static constexpr const char* SEND_PRIVATE_MESSAGE = "send_private_message";
    static constexpr const char* ON_NEW_PRIVATE_MESSAGE = "on_new_private_message";
    static constexpr const char* ON_DELETE_PRIVATE_MESSAGES = "on_delete_private_messages";
    static constexpr const char* GET_PRIVATE_MESSAGE_HISTORY = "get_private_message_history";
    // The string is that of GET_PRIVATE_MESSAGE_HISTORY plus "_complete", although the constant is
    // worded differently.
    static constexpr const char* SET_PRIVATE_MESSAGES_COMPLETE = "get_private_message_history_complete";
    static constexpr const char* OPEN_PRIVATE_CHAT_POPUP = "open_private_chat_popup";
    static constexpr const char* ON_PRIVATE_USER_ACTIVITY = "on_private_user_activity";
};

// "send_message".
struct SendMessageData {
    std::string message;
    // No value means the message names no receiver, whereas SendMessageToReceiverData below cannot
    // be without one.
    std::optional<UserBasicContract> receiver;
    // Shared, so the responder lives at least as long as this data does; null unless the sender
    // sets it.
    std::shared_ptr<ISendMessageResponder> sendMessageResponder;
    std::int32_t gameTableId = 0;
};

// "send_message_to_receiver".
struct SendMessageToReceiverData {
    UserBasicContract receiver;
};

// "send_private_message".
struct SendPrivateMessageData {
    std::string message;
    std::string globalUserId;
};

// "open_private_chat_popup".
struct OpenPrivateChatData {
    std::shared_ptr<UserBaseModel> user;
};

using ChatMessageList = std::vector<ChatMessagePtr>;
using UserChatModelPtr = std::shared_ptr<UserChatModel>;

}  // namespace qx::chat
