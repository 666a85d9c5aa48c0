/*
 * Builds the chat requests, listeners and topic subscriptions for rooms, boards and private
 * messages. Requests pass a method name and a JSON body to Provider, while listeners pass a
 * numeric key and, for board messages, a topic as well. Board topics come from one helper, so that
 * listening, subscribing and unsubscribing name the same string. The class keeps no state of its
 * own: it does not remember which topics were subscribed, so a caller has to unsubscribe with the
 * same id or destination it used before.
 */
#pragma once

#include "platform/inject/Injector.h"
#include "server/provider/Provider.h"
#include "server/providers/IChatProvider.h"

namespace qx::server {

class ChatProvider final : public Provider, public IChatProvider {
public:
    static constexpr const char* NAME = "ChatProvider";
    static constexpr const char* DESTINATION = "chat_provider";
    static constexpr std::int32_t MAIN_ROOM_ID = 1000;
    // Holds the number of MAIN_ROOM_ID written out; a change to one needs the same change in the
    // other.
    static constexpr const char* MAIN_ROOM_TOPIC = "chat_room_1000";
    static constexpr const char* PRIVATE_TOPIC = "chat_private";

    explicit ChatProvider(runtime::IRuntime& runtime) : Provider(runtime, NAME, DESTINATION) {}
    // Delegates to the constructor above, so both ways of building give Provider the same name and
    // destination.
    explicit ChatProvider(inject::Injector& injector)
        : ChatProvider(*injector.getInstance<runtime::IRuntime>()) {}

    // Board 7 gives "chat_board_7". The id is not checked, so a negative one simply keeps its sign
    // in the topic.
    static std::string boardTopic(std::int32_t boardId) { return "chat_board_" + std::to_string(boardId); }

    RequestBuilder getRoomLastMessages(std::int32_t roomId, std::int32_t lastMessageId = 0) override {
        return request("getRoomLastMessages", {{"roomId", roomId}, {"lastMessageId", lastMessageId}});
    }
    // The message id is a double here but a 32-bit integer for rooms. A double holds whole numbers
    // exactly up to 2^53, so larger ids would lose digits.
    RequestBuilder getBoardLastMessages(std::int32_t boardId, double lastMessageId = 0) override {
        return request("getBoardLastMessages", {{"boardId", boardId}, {"lastMessageId", lastMessageId}});
    }
    RequestBuilder sendBoardMessage(const std::string& message, const std::string& receiverGUID,
                                    std::int32_t boardId) override {
        // The receiver travels as "receiverGlobalId", the same key that private messages use,
        // although the parameter has another name.
        return request("sendBoardMessage",
                       {{"receiverGlobalId", receiverGUID}, {"message", message}, {"boardId", boardId}});
    }
    RequestBuilder leaveBoard(std::int32_t boardId) override {
        return request("leaveBoard", {{"boardId", boardId}});
    }
    RequestBuilder getBoardUsers(std::int32_t boardId) override {
        return request("getBoardUsers", {{"boardId", boardId}});
    }
    RequestBuilder claimMessage(const std::string& messageId, const std::string& reason) override {
        return request("claimMessage", {{"messageId", messageId}, {"reason", reason}});
    }

    RequestBuilder getChatUser() override { return request("getChatUser"); }
    RequestBuilder getUserBlackList() override { return request("getUserBlackList"); }
    RequestBuilder addUserToBlackList(const std::string& globalUserId) override {
        // The blacklist calls send the user id as "targetUserId"; adding and removing must keep
        // the same key to mean the same user.
        return request("addUserToBlackList", {{"targetUserId", globalUserId}});
    }
    RequestBuilder removeUserFromBlackList(const std::string& globalUserId) override {
        return request("removeUserFromBlackList", {{"targetUserId", globalUserId}});
    }
    RequestBuilder getBanReasons() override { return request("getBanReasons"); }
    RequestBuilder getIdsBanReasons() override { return request("getIdsBanReasons"); }

    RequestBuilder sendPrivateMessage(const std::string& message,
                                      const std::string& receiverGlobalId) override {
        return request("sendPrivateMessage", {{"message", message}, {"receiverGlobalId", receiverGlobalId}});
    }
    RequestBuilder getPrivateUsers() override { return request("getPrivateUsers"); }
    RequestBuilder getPrivateMessageHistory(const std::string& receiverGlobalId) override {
        return request("getPrivateMessageHistory", {{"receiverGlobalId", receiverGlobalId}});
    }

    // The open way in: the caller chooses both the method name and the whole body, and neither is
    // checked here. It goes through send, not request as the methods above do.
    RequestBuilder sendChatProviderMessage(const nlohmann::json& message,
                                           const std::string& method) override {
        return send(method, message);
    }

    // Tied to one board by its topic as well as by the key. Getting the listener does not
    // subscribe: subscribeToBoard with the same id is a separate call.
    ListenerBuilder newBoardMessageListener(std::int32_t gameTableId) override {
        return getListener(MESSAGE_BOARD_METHOD_KEY, boardTopic(gameTableId));
    }
    // This listener and the others without a topic are chosen by key alone.
    ListenerBuilder chatViolationsUserListener() override { return getListener(CHAT_VIOLATIONS_USER); }
    ListenerBuilder userUnbannedListener() override { return getListener(CHAT_USER_UNBANNED); }
    ListenerBuilder userRoomActivityListener() override { return getListener(USER_ROOM_ACTIVITY_METHOD_KEY); }
    ListenerBuilder userBoardActivityListener() override {
        return getListener(USER_BOARD_ACTIVITY_METHOD_KEY);
    }
    ListenerBuilder deleteBoardMessageListener() override {
        return getListener(DELETE_BOARD_MESSAGE_METHOD_KEY);
    }
    ListenerBuilder deletePrivateMessageListener() override {
        return getListener(DELETE_PRIVATE_MESSAGE_METHOD_KEY);
    }
    ListenerBuilder userPrivateActivityListener() override {
        return getListener(USER_PRIVATE_ACTIVITY_METHOD_KEY);
    }
    // Takes a raw key, so it can also reach the pushes whose constants are private below.
    ListenerBuilder addProviderListener(std::int32_t key) override { return getListener(key); }

    // The main room has no unsubscribe method of its own; unSubscribeFromDestination with
    // MAIN_ROOM_TOPIC names the same topic.
    SubscribeBuilder subscribeMainChat() override { return subscribe(MAIN_ROOM_TOPIC); }
    SubscribeBuilder subscribeToBoard(std::int32_t boardId) override {
        return subscribe(boardTopic(boardId));
    }
    // Rebuilds the topic from the id, so it matches subscribeToBoard only when the id is the same.
    UnSubscribeBuilder unSubscribeFromBoard(std::int32_t boardId) override {
        return unSubscribe(boardTopic(boardId));
    }
    SubscribeBuilder subscribePrivateTopic() override { return subscribe(PRIVATE_TOPIC); }
    UnSubscribeBuilder unSubscribePrivateTopic() override { return unSubscribe(PRIVATE_TOPIC); }
    // The destination is used as it stands, without the "chat_board_" prefix; a board needs
    // boardTopic first.
    SubscribeBuilder subscribeToDestination(const std::string& destination) override {
        return subscribe(destination);
    }
    UnSubscribeBuilder unSubscribeFromDestination(const std::string& destination) override {
        return unSubscribe(destination);
    }

private:
    // Push keys are told apart by number within a provider: GameProvider also uses 2, for table
    // updates. The gaps in the numbering are part of the values, so the list must not be
    // renumbered.
    static constexpr std::int32_t MESSAGE_BOARD_METHOD_KEY = 2;
    static constexpr std::int32_t CHAT_VIOLATIONS_USER = 3;
    static constexpr std::int32_t CHAT_USER_UNBANNED = 4;
    static constexpr std::int32_t USER_ROOM_ACTIVITY_METHOD_KEY = 5;
    static constexpr std::int32_t USER_BOARD_ACTIVITY_METHOD_KEY = 6;
    static constexpr std::int32_t DELETE_BOARD_MESSAGE_METHOD_KEY = 9;
    static constexpr std::int32_t DELETE_PRIVATE_MESSAGE_METHOD_KEY = 14;
    static constexpr std::int32_t USER_PRIVATE_ACTIVITY_METHOD_KEY = 16;
};

}  // namespace qx::server
