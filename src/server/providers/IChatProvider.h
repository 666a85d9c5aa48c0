/*
 * Splits chat traffic into three kinds of builder: requests that fetch, send or moderate messages,
 * listeners for numbered pushes, and subscriptions to topics. Listening and subscribing are
 * separate calls, and a board's listener and subscription must be given the same table id to meet
 * on one topic; id 15 gives "chat_board_15". Beside the specific methods stand generic ones that
 * take the method, key or destination from the caller.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "server/provider/IProvider.h"

namespace qx::server {

// The chat service: main room, table boards ("chat_board_" + table id), private
// chats ("chat_private"), the black list, complaints and bans;
// destination "chat_provider". New private messages come from the poker user
// provider (push 37).
class IChatProvider : public virtual IProvider {
public:
    virtual RequestBuilder getRoomLastMessages(std::int32_t roomId, std::int32_t lastMessageId = 0) = 0;
    // The id is a double here but a 32-bit integer in getRoomLastMessages; a double holds whole
    // numbers exactly up to 2^53, so larger ids would lose their last digits.
    virtual RequestBuilder getBoardLastMessages(std::int32_t boardId, double lastMessageId = 0) = 0;
    virtual RequestBuilder sendBoardMessage(const std::string& message, const std::string& receiverGUID,
                                            std::int32_t boardId) = 0;
    virtual RequestBuilder leaveBoard(std::int32_t boardId) = 0;
    virtual RequestBuilder getBoardUsers(std::int32_t boardId) = 0;
    virtual RequestBuilder claimMessage(const std::string& messageId, const std::string& reason) = 0;

    virtual RequestBuilder getChatUser() = 0;
    virtual RequestBuilder getUserBlackList() = 0;
    virtual RequestBuilder addUserToBlackList(const std::string& globalUserId) = 0;
    virtual RequestBuilder removeUserFromBlackList(const std::string& globalUserId) = 0;
    virtual RequestBuilder getBanReasons() = 0;
    virtual RequestBuilder getIdsBanReasons() = 0;

    // The text comes first and the receiver second; both are strings, so a swapped call still
    // compiles.
    virtual RequestBuilder sendPrivateMessage(const std::string& message,
                                              const std::string& receiverGlobalId) = 0;
    virtual RequestBuilder getPrivateUsers() = 0;
    virtual RequestBuilder getPrivateMessageHistory(const std::string& receiverGlobalId) = 0;

    // Any method with the message as the body ({} when null).
    virtual RequestBuilder sendChatProviderMessage(const nlohmann::json& message,
                                                   const std::string& method) = 0;

    // In the notes beside these listeners the number is the push and "board" marks the one tied to
    // a board topic.
    virtual ListenerBuilder newBoardMessageListener(std::int32_t gameTableId) = 0;  // 2, board
    virtual ListenerBuilder chatViolationsUserListener() = 0;                       // 3
    virtual ListenerBuilder userUnbannedListener() = 0;                             // 4
    virtual ListenerBuilder userRoomActivityListener() = 0;                         // 5
    virtual ListenerBuilder userBoardActivityListener() = 0;                        // 6
    virtual ListenerBuilder deleteBoardMessageListener() = 0;                       // 9
    virtual ListenerBuilder deletePrivateMessageListener() = 0;                     // 14
    virtual ListenerBuilder userPrivateActivityListener() = 0;                      // 16
    // Leaves the key to the caller, where the listeners above have fixed push numbers.
    virtual ListenerBuilder addProviderListener(std::int32_t key) = 0;

    virtual SubscribeBuilder subscribeMainChat() = 0;
    virtual SubscribeBuilder subscribeToBoard(std::int32_t boardId) = 0;
    virtual UnSubscribeBuilder unSubscribeFromBoard(std::int32_t boardId) = 0;
    // Takes no id, unlike subscribeToBoard, because private chats share the single topic
    // "chat_private".
    virtual SubscribeBuilder subscribePrivateTopic() = 0;
    virtual UnSubscribeBuilder unSubscribePrivateTopic() = 0;
    // Takes the full destination text, so a board must be passed with its prefix, not as a bare
    // id.
    virtual SubscribeBuilder subscribeToDestination(const std::string& destination) = 0;
    virtual UnSubscribeBuilder unSubscribeFromDestination(const std::string& destination) = 0;
};

}  // namespace qx::server
