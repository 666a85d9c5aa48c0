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
    virtual IRequestBuilder& getRoomLastMessages(std::int32_t roomId, std::int32_t lastMessageId = 0) = 0;
    virtual IRequestBuilder& getBoardLastMessages(std::int32_t boardId, double lastMessageId = 0) = 0;
    virtual IRequestBuilder& sendBoardMessage(const std::string& message, const std::string& receiverGUID,
                                              std::int32_t boardId) = 0;
    virtual IRequestBuilder& leaveBoard(std::int32_t boardId) = 0;
    virtual IRequestBuilder& getBoardUsers(std::int32_t boardId) = 0;
    virtual IRequestBuilder& claimMessage(const std::string& messageId, const std::string& reason) = 0;

    virtual IRequestBuilder& getChatUser() = 0;
    virtual IRequestBuilder& getUserBlackList() = 0;
    virtual IRequestBuilder& addUserToBlackList(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& removeUserFromBlackList(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& getBanReasons() = 0;
    virtual IRequestBuilder& getIdsBanReasons() = 0;

    virtual IRequestBuilder& sendPrivateMessage(const std::string& message,
                                                const std::string& receiverGlobalId) = 0;
    virtual IRequestBuilder& getPrivateUsers() = 0;
    virtual IRequestBuilder& getPrivateMessageHistory(const std::string& receiverGlobalId) = 0;

    // Any method with the message as the body ({} when null).
    virtual IRequestBuilder& sendChatProviderMessage(const nlohmann::json& message,
                                                     const std::string& method) = 0;

    virtual IListenerBuilder& newBoardMessageListener(std::int32_t gameTableId) = 0;  // 2, board
    virtual IListenerBuilder& chatViolationsUserListener() = 0;                       // 3
    virtual IListenerBuilder& userUnbannedListener() = 0;                             // 4
    virtual IListenerBuilder& userRoomActivityListener() = 0;                         // 5
    virtual IListenerBuilder& userBoardActivityListener() = 0;                        // 6
    virtual IListenerBuilder& deleteBoardMessageListener() = 0;                       // 9
    virtual IListenerBuilder& deletePrivateMessageListener() = 0;                     // 14
    virtual IListenerBuilder& userPrivateActivityListener() = 0;                      // 16
    virtual IListenerBuilder& addProviderListener(std::int32_t key) = 0;

    virtual ISubscribeBuilder& subscribeMainChat() = 0;
    virtual ISubscribeBuilder& subscribeToBoard(std::int32_t boardId) = 0;
    virtual IUnSubscribeBuilder& unSubscribeFromBoard(std::int32_t boardId) = 0;
    virtual ISubscribeBuilder& subscribePrivateTopic() = 0;
    virtual IUnSubscribeBuilder& unSubscribePrivateTopic() = 0;
    virtual ISubscribeBuilder& subscribeToDestination(const std::string& destination) = 0;
    virtual IUnSubscribeBuilder& unSubscribeFromDestination(const std::string& destination) = 0;
};

}  // namespace qx::server
