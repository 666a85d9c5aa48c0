/*
 * Keeps the private topics in step with the server. subscribe() attaches two handlers: one files
 * each new message under the partner's topic, making the topic when it is missing, the other
 * updates a partner's online state and passes the change to the bus. Partner lists and histories
 * are requested for a responder, and a fetched partner list is merged through setPrivateUsers().
 * Outgoing text is only checked here and then handed to the bus; it enters a topic when the server
 * sends it back.
 */
#include "chat/service/PrivateChatService.h"

#include "chat/model/ChatEvent.h"
#include "chat/model/ChatMessageRecords.h"
#include "chat/model/ChatUserRecords.h"
#include "chat/model/PrivateChatEventData.h"
#include "chat/model/PrivateChatRecords.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/service/IChatUserService.h"
#include "chat/service/ISendMessageResponder.h"
#include "core/errors/Error.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/utils/StringUtil.h"
#include "server/IResponder.h"
#include "server/providers/IChatProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::chat {

namespace {

// Answers the responder at once, before the requesting method returns. The responder is called
// unchecked, so it must not be null.
void notConnected(const std::shared_ptr<server::IResponder>& responder) {
    responder->errorHandler(server::OperationError(server::OperationError::NOT_CONNECTED,
                                                   server::OperationError::SERVICE_NOT_CONNECTED));
}

// A record without an id gives an empty string, so callers can compare and look up without testing
// the optional.
std::string idOf(const UserBasicContract& record) {
    return record.globalUserId.value_or(std::string());
}

}  // namespace

PrivateTopicPtr PrivateChatFactory::createTopic(const UserBasicContract& record) const {
    // The topic is built around the registry's user model; when the registry gives none, the
    // result is null and callers must test it.
    auto user = getOrCreateUserChatModelByContract(users_.get(), record, std::nullopt);
    return user ? std::make_shared<PrivateTopic>(std::move(user)) : nullptr;
}

ChatMessagePtr PrivateChatFactory::createMessageModel(const ChatMessageContract& record) {
    return std::make_shared<ChatMessageModel>(record);
}

bool PrivateChatService::isMe(const std::string& globalUserId) const {
    // Without a user registry nobody counts as the own user, so the own-id checks below let every
    // id through.
    return s_.users && s_.users->isApplicationGlobalUserId(globalUserId);
}

PrivateChatService::PrivateChatService(Services services)
    : s_(std::move(services)), model_(std::make_shared<PrivateChatModel>(s_.bus)), factory_(s_.users) {
    newMessage_ = server::ResultHandler([this](const server::Result& r) { onNewMessage(r); });
    activity_ = server::ResultHandler([this](const server::Result& r) { onUserActivity(r); });
}

void PrivateChatService::subscribe() {
    // The provider sources are asked at the time of the call and may give null. Each one is tested
    // by itself, so a missing chat provider does not prevent listening for new messages.
    if (const auto chat = s_.chat()) {
        chat->subscribePrivateTopic().execute();
        chat->userPrivateActivityListener()
            .addResultHandler(activity_)
            .setResultClassType<ChatUserUpdate>()
            .execute();
    }
    if (const auto pokerUser = s_.pokerUser()) {
        pokerUser->newPrivateMessageListener()
            .addResultHandler(newMessage_)
            .setResultClassType<ChatMessageContract>()
            .execute();
    }
}

void PrivateChatService::getPrivateUsers(std::shared_ptr<server::IResponder> responder) {
    const auto chat = s_.chat();
    // With no provider no request is made, so the responder gets its error here instead of waiting
    // for an answer that cannot come.
    if (!chat) {
        notConnected(responder);
        return;
    }
    chat->getPrivateUsers()
        .addResponder(std::move(responder))
        .setResultClassType<PrivateChatUsersVectorContract>()
        .timeOut(REQUEST_TIMEOUT)
        .execute();
}

void PrivateChatService::getPrivateMessageHistory(std::shared_ptr<server::IResponder> responder,
                                                  const std::string& receiverGlobalId) {
    const auto chat = s_.chat();
    if (!chat) {
        notConnected(responder);
        return;
    }
    chat->getPrivateMessageHistory(receiverGlobalId)
        .addResponder(std::move(responder))
        .setResultClassType<ChatMessagesContract>()
        .timeOut(REQUEST_TIMEOUT)
        .execute();
}

PrivateTopicPtr PrivateChatService::createNewTopic(const UserBaseModel& user) {
    // Both refusals come before anything is built, so a throw leaves the topic list as it was.
    if (isMe(user.globalUserId())) {
        throw Error(OWN_TOPIC);
    }
    if (model_->getTopicByReceiverGlobalId(user.globalUserId())) {
        throw Error(TOPIC_ALREADY_CREATED);
    }
    // Only the id and the nickname are carried over; the registry finds or makes the chat user
    // model from these two.
    UserBasicContract record;
    record.globalUserId = user.globalUserId();
    record.nickName = user.nickName();
    auto topic = factory_.createTopic(record);
    if (!topic) {
        s_.log->error("can't create user chat model: {0}", nlohmann::json(record).dump());
        return nullptr;
    }
    // Index 0 puts a conversation the user has just opened at the front, whereas setPrivateUsers()
    // adds without an index.
    model_->addTopic(topic, 0);
    return topic;
}

void PrivateChatService::setPrivateUsers(const PrivateChatUsersVectorContract& records) {
    // An answer without a user list changes nothing; it does not empty the topics.
    if (!records.users) {
        return;
    }
    for (const auto& record : *records.users) {
        const std::string id = idOf(record);
        // Merges rather than replaces: a topic already open keeps its messages. The lookup runs
        // for each record, so a partner listed twice, say B, C, B, gets a topic on the first B and
        // is skipped on the second.
        if (isMe(id) || model_->getTopicByReceiverGlobalId(id)) {
            continue;
        }
        if (auto topic = factory_.createTopic(record)) {
            model_->addTopic(topic);
        } else {
            // One unusable record is logged and the loop goes on with the rest.
            s_.log->error("can't create user chat model: {0}", nlohmann::json(record).dump());
        }
    }
}

void PrivateChatService::sendPrivateMessage(const std::string& message, const UserChatModel& receiver,
                                            const std::shared_ptr<ISendMessageResponder>& responder) {
    // Writing to oneself is a caller's error and throws. A ban or an invalid text below ends the
    // call quietly, with neither method of the responder called.
    if (isMe(receiver.globalUserId())) {
        throw Error(OWN_MESSAGE);
    }
    if (!s_.chatUser->checkOwnBan()) {
        return;
    }
    // Trimmed before the check, so the text that is checked is the text that is sent: "  hi " goes
    // out as "hi".
    const std::string text = StringUtil::trim(message);
    if (!StringUtil::isTextValid(text)) {
        return;
    }
    // Success here means that the checks passed, not that the server has the message. The
    // responder is optional.
    if (responder) {
        responder->messageSendSuccess();
    }
    s_.bus->dispatchEventClassWith<ChatEvent>(ChatEvent::SEND_PRIVATE_MESSAGE,
                                              SendPrivateMessageData{text, receiver.globalUserId()});
}

void PrivateChatService::onNewMessage(const server::Result& data) {
    const auto* record = data.get<ChatMessageContract>();
    // The sender decides whose topic the message belongs to, so a message without one cannot be
    // filed.
    if (record == nullptr || !record->sender) {
        s_.log->error("invalid new message data: {0}", data.toString());
        return;
    }
    const std::string senderId = idOf(*record->sender);
    // Tested before the topic lookup, so a blocked sender neither adds a message nor opens a new
    // topic.
    if (s_.blackList->getUserById(senderId)) {
        return;
    }
    // The own messages come back as the server's copies, into the receiver's topic.
    const bool own = isMe(senderId);
    // Only an own message needs its receiver; an incoming one is filed by its sender alone.
    if (own && !record->receiver) {
        s_.log->error("invalid new message data: {0}", data.toString());
        return;
    }
    // The partner is the other side of the conversation. With own id A, a message from A to B and
    // a message from B to A both land in topic B.
    const UserBasicContract& partner = own ? *record->receiver : *record->sender;
    auto topic = model_->getTopicByReceiverGlobalId(idOf(partner));
    if (!topic) {
        topic = factory_.createTopic(partner);
        if (!topic) {
            s_.log->error("can't create user chat model: {0}", nlohmann::json(*record).dump());
            return;
        }
        // The topic is listed before the message is added, so whoever hears of the message can
        // already find its topic.
        model_->addTopic(topic, 0);
    }
    // The same message may be delivered again; a listed id is dropped here because adding it a
    // second time is an error.
    if (topic->getMessageById(messageIdText(record->id))) {
        return;
    }
    topic->addNewMessage(PrivateChatFactory::createMessageModel(*record));
}

void PrivateChatService::onUserActivity(const server::Result& data) {
    const auto* record = data.get<ChatUserUpdate>();
    if (record == nullptr || !record->user) {
        s_.log->error("invalid user activity data: {0}", data.toString());
        return;
    }
    // Without a registry or a user the update ends here, and the bus event is not sent either.
    const auto user = s_.users ? s_.users->getOrCreateUserBaseModel(idOf(*record->user)) : nullptr;
    if (!user) {
        return;
    }
    // Any other activity leaves the online state untouched but is still announced below.
    if (record->activity == ChatUserUpdate::ACTIVITY_JOIN) {
        user->setIsOnline(true);
    } else if (record->activity == ChatUserUpdate::ACTIVITY_LEAVE) {
        user->setIsOnline(false);
    }
    // Sent after the state is set, so listeners that read the user see the new value.
    s_.bus->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_PRIVATE_USER_ACTIVITY, *record);
}

}  // namespace qx::chat
