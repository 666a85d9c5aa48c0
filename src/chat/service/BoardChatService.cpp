/*
 * Runs the chat of one table at a time. Subscribing attaches two push handlers and asks for the
 * recent messages; what arrives becomes entries of the model's topic, with black-listed senders
 * filtered out on the way in. Outgoing text passes the ban and validity checks and leaves as an
 * event on the bus, not as a provider call. The table id set on subscribing ties late replies and
 * outgoing messages to their table.
 */
#include "chat/service/BoardChatService.h"

#include <sigc++/adaptors/track_obj.h>

#include "chat/model/ChatEvent.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/service/IChatUserService.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "server/providers/IChatProvider.h"

namespace qx::chat {

// The bus is read from s_ because the parameter has been moved from by then; this relies on s_
// being declared before model_.
BoardChatService::BoardChatService(Services services) : s_(std::move(services)), model_(s_.bus) {
    // Kept as members because unSubscribe has to hand over the same handlers that subscribe
    // attached.
    newMessage_ = server::ResultHandler([this](const server::Result& r) { onNewMessage(r); });
    deleteMessages_ = server::ResultHandler([this](const server::Result& r) { onDeleteMessages(r); });
    // accepts filters new messages; this takes out the ones already listed when their sender is
    // black-listed later.
    blackListed_ = s_.bus->addEventListener(ChatEvent::ON_ADD_USER_TO_BLACKLIST, [this](events::Event& e) {
        if (const auto* user = dataOf<std::shared_ptr<UserChatModel>>(e); user && *user) {
            model_.topic().deleteMessagesBySender((*user)->globalUserId());
        }
    });
}

BoardChatService::~BoardChatService() {
    // The listener captures this and the bus is shared, so it must not stay registered once the
    // service is gone.
    s_.bus->removeEventListener(ChatEvent::ON_ADD_USER_TO_BLACKLIST, blackListed_);
}

bool BoardChatService::isValidSendMessage(const std::string& message) {
    return StringUtil::isTextValid(StringUtil::trim(message));
}

void BoardChatService::subscribe(std::int32_t gameTableId) {
    // Set before the provider check and the requests, since replies are compared with this id.
    model_.setGameTableId(gameTableId);
    subscribed_ = true;
    const auto chat = s_.chat();
    if (!chat) {
        s_.log->error("subscribe: no chat provider, table: {0}", gameTableId);
        return;
    }
    // Both push handlers are attached before subscribeToBoard is sent, so a push that follows the
    // subscription finds them in place.
    chat->newBoardMessageListener(gameTableId)
        .addResultHandler(newMessage_)
        .setResultClassType<ChatMessageContract>()
        .execute();
    chat->deleteBoardMessageListener()
        .addResultHandler(deleteMessages_)
        .setResultClassType<ChatDeleteMessagesContractWrapper>()
        .execute();
    // track_obj ties the lambda to this trackable object, so a reply after its destruction does
    // not reach it. The table id is captured by value to be matched when the reply comes.
    chat->getBoardLastMessages(gameTableId, 0)
        .setResultClassType<ChatMessagesContract>()
        .addResultHandler(sigc::track_obj(
            [this, gameTableId](const server::Result& r) { onLastMessages(gameTableId, r); }, *this))
        .execute();
    chat->subscribeToBoard(gameTableId).execute();
}

void BoardChatService::unSubscribe(std::int32_t gameTableId) {
    // The model keeps the old table id after leaving, so onLastMessages needs this flag to turn
    // away a late reply for the table just left.
    subscribed_ = false;
    if (const auto chat = s_.chat()) {
        chat->newBoardMessageListener(gameTableId).removeResultHandler(newMessage_);
        chat->deleteBoardMessageListener().removeResultHandler(deleteMessages_);
        chat->leaveBoard(gameTableId).execute();
        chat->unSubscribeFromBoard(gameTableId).execute();
    }
    // Must run before the reset below, because it reads the topic's count and writes loggedDrops_
    // itself.
    logDropped(gameTableId);
    model_.topic().clearAllMessages();
    loggedDrops_ = 0;
}

void BoardChatService::logDropped(std::int32_t gameTableId) {
    // The line carries the running total, not the increase; an unchanged total logs nothing.
    if (const std::size_t dropped = model_.topic().droppedCount(); dropped > loggedDrops_) {
        s_.log->warn("table {0}: {1} oldest lines dropped beyond the chat's {2}", gameTableId, dropped,
                     model_.topic().limit());
        loggedDrops_ = dropped;
    }
}

// A sender without an id is looked up as the empty id. The last check keeps a message that the
// last-messages reply already brought from being listed twice.
bool BoardChatService::accepts(const ChatMessageContract& record) const {
    if (!record.sender) {
        return false;
    }
    if (s_.blackList->getUserById(record.sender->globalUserId.value_or(std::string()))) {
        return false;
    }
    return model_.topic().getMessageById(messageIdText(record.id)) == nullptr;
}

void BoardChatService::onNewMessage(const server::Result& data) {
    const auto* record = data.get<ChatMessageContract>();
    if (record == nullptr || !accepts(*record)) {
        return;
    }
    model_.topic().addNewMessage(std::make_shared<ChatMessageModel>(*record));
    // A flood is counted as it goes, in steps, and in full when the table is left.
    if (const std::size_t dropped = model_.topic().droppedCount();
        dropped == 1 || dropped >= loggedDrops_ + DROPS_LOGGED_EVERY) {
        // With a step of 1000 and a count rising by one, lines are logged at 1, 1001 and 2001; the
        // later marks follow from loggedDrops_ having become 1.
        logDropped(model_.gameTableId());
    }
}

void BoardChatService::onLastMessages(std::int32_t gameTableId, const server::Result& data) {
    // A reply for a table left meanwhile, or after a later subscription, is not this table's.
    if (!subscribed_ || gameTableId != model_.gameTableId()) {
        return;
    }
    const auto* record = data.get<ChatMessagesContract>();
    if (record == nullptr || !record->messages) {
        return;
    }
    TopicMessages::MessageList earlier;
    for (const auto& message : *record->messages) {
        if (message.sender &&
            !s_.blackList->getUserById(message.sender->globalUserId.value_or(std::string()))) {
            earlier.push_back(std::make_shared<ChatMessageModel>(message));
        }
    }
    // Before what was pushed meanwhile, and without "on_new_message": no unread marks. An
    // open page takes the whole list again.
    model_.topic().prependMessages(earlier);
}

void BoardChatService::onDeleteMessages(const server::Result& data) {
    const auto* record = data.get<ChatDeleteMessagesContractWrapper>();
    if (record == nullptr || !record->messages) {
        return;
    }
    std::vector<std::string> ids;
    ids.reserve(record->messages->size());
    for (const auto& id : *record->messages) {
        // The same text form of an id that accepts uses for its lookup.
        ids.push_back(messageIdText(id));
    }
    model_.topic().moderatorDeleteMessages(ids, s_.texts->getPhrase(REMOVED_BY_MODERATOR));
}

void BoardChatService::sendMessage(const std::string& message,
                                   const std::optional<UserBasicContract>& receiver,
                                   std::shared_ptr<ISendMessageResponder> sendMessageResponder) {
    // A refusal here or by the text check returns without calling the responder, so the page is
    // not told to empty its input.
    if (!s_.chatUser->checkOwnBan()) {
        return;
    }
    const std::string text = StringUtil::trim(message);
    if (!isValidSendMessage(text)) {
        return;
    }
    if (sendMessageResponder) {
        // Means that the checks passed, not that the server took the message. It has to precede
        // the dispatch, since SendMessageCommand may later report a failure to the same responder.
        sendMessageResponder->messageSendSuccess();
    }
    // The table id is fixed now, so moving to another table does not redirect a message under way.
    SendMessageData data{text, receiver, std::move(sendMessageResponder), model_.gameTableId()};
    s_.bus->dispatchEventClassWith<ChatEvent>(ChatEvent::SEND_MESSAGE, data);
}

void BoardChatService::claimMessage(const std::string& messageId, const std::string& reason) {
    if (const auto chat = s_.chat()) {
        chat->claimMessage(messageId, reason).execute();
    }
}

}  // namespace qx::chat
