// The chat's commands.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/StartupErrors.h"
#include "chat/ChatNeighbours.h"
#include "chat/model/ChatEvent.h"
#include "chat/model/ChatMessageRecords.h"
#include "chat/model/ChatUserRecords.h"
#include "chat/model/PrivateChatEventData.h"
#include "chat/model/PrivateChatRecords.h"
#include "chat/service/BoardChatUsersService.h"
#include "chat/service/GetBanReasonsCommand.h"
#include "chat/service/GetChatBoardUsersCommand.h"
#include "chat/service/GetChatUserCommand.h"
#include "chat/service/GetPrivateChatUsersCommand.h"
#include "chat/service/GetPrivateMessageHistoryCommand.h"
#include "chat/service/GetUserBlackListCommand.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/service/IChatUserService.h"
#include "chat/service/IPrivateChatService.h"
#include "chat/service/ISendMessageResponder.h"
#include "chat/service/OpenPrivateChatTopicCommand.h"
#include "chat/service/PrivateMessageNotificationCommand.h"
#include "chat/service/SendMessageCommand.h"
#include "chat/service/SendPrivateMessageCommand.h"
#include "core/events/EventDataOf.h"
#include "core/locale/ILocaleUtil.h"
#include "device/Analytics.h"
#include "server/IResponder.h"
#include "server/providers/IChatProvider.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::chat {

namespace {

// Logs and nothing more: the callbacks that use it dispatch no result of their own.
void logError(logging::ILogger& log, const server::OperationError& e) {
    log.error("error: {0}", e.what());
}

}  // namespace

GetChatUserCommand::GetChatUserCommand(inject::Injector& injector)
    : UserCommand(injector),
      chatUser_(injector.getInstance<IChatUserService>()),
      me_(injector.getInstance<UserApplicationModel>()) {}

void GetChatUserCommand::execute() {
    setLimit(3);
    executeInternal();
}

// The success callback ends the command itself, with a failure for a reply without a record. The
// error and time-out callbacks just log.
void GetChatUserCommand::executeInternal() {
    chatUser_->getChatUser(responder(
        [this](const server::Result& r) {
            const auto* record = r.get<ChatUserContract>();
            if (record == nullptr) {
                dispatchFail();
                return;
            }
            // Copied because the reply is read-only. The id and nickname come from the
            // application's own user, so the chat model matches him whatever the reply holds in
            // these two fields; the others stay as received.
            ChatUserContract own = *record;
            own.globalUserId = me_->globalUserId();
            own.nickName = me_->nickName();
            // Set before completion is dispatched, so whoever waits for the command finds the
            // model ready.
            chatUser_->setChatUserModel(own);
            dispatchComplete(true);
        },
        [this](const server::OperationError& e) { logError(*log_, e); }, [this] { log_->error("time out"); },
        false));
}

GetUserBlackListCommand::GetUserBlackListCommand(inject::Injector& injector)
    : UserCommand(injector), blackList_(injector.getInstance<IChatBlackListService>()) {}

void GetUserBlackListCommand::execute() {
    setLimit(3);
    executeInternal();
}

void GetUserBlackListCommand::executeInternal() {
    blackList_->getUserBlackList(responder(
        [this](const server::Result& r) {
            const auto* record = r.get<ChatUsersVectorContract>();
            // A missing list is a failure, while an empty one passes and completes the command.
            if (record == nullptr || !record->users) {
                log_->error("result with error, contract: {0}", r.toString());
                dispatchFail();
                return;
            }
            // Merged into the held list, so running the command again does not produce duplicates.
            blackList_->setUserBlackList(*record);
            dispatchComplete(true);
        },
        [this](const server::OperationError& e) { logError(*log_, e); }, [this] { log_->error("time out"); },
        false));
}

GetBanReasonsCommand::GetBanReasonsCommand(inject::Injector& injector)
    : UserCommand(injector), blackList_(injector.getInstance<IChatBlackListService>()) {}

void GetBanReasonsCommand::execute() {
    setLimit(3);
    executeInternal();
}

void GetBanReasonsCommand::executeInternal() {
    // Builds the error handed on when the reasons cannot be had. The success callback captures it
    // by value, since it runs after this method's locals are gone.
    const auto configError = [] { return std::make_exception_ptr(ServerError(ServerError::GET_CONFIG)); };
    blackList_->getBanReasons(retryingResponder(
        [this, configError](const server::Result& r) {
            const auto* record = r.get<ReasonsViolationChatContract>();
            // Null counts as a failed load. An empty object passes and completes with no reasons
            // to offer.
            if (record == nullptr || record->banReasons.is_null()) {
                log_->error("result with error");
                dispatchFail(configError());
                return;
            }
            blackList_->setBanReasons(*record);
            dispatchComplete(true);
        },
        [this](const server::OperationError& e) { logError(*log_, e); }, [this] { log_->error("time out"); },
        {.error = configError()}));
}

GetChatBoardUsersCommand::GetChatBoardUsersCommand(inject::Injector& injector)
    : UserCommand(injector), boardUsers_(injector.getInstance<BoardChatUsersService>()) {
    // The table id arrives as a plain integer from the injector; without one, tableId_ keeps its
    // initial value.
    if (const auto id = injector.tryGetInstance<std::int32_t>()) {
        tableId_ = *id;
    }
}

void GetChatBoardUsersCommand::execute() {
    setLimit(3);
    // Registered before the request because getBoardUsers can answer at once when there is no
    // provider. It captures the service rather than the command, and attaches the activity
    // listener on success alone, when the list that the pushes change is in place.
    registerCompleteCallback([users = boardUsers_](const inject::CommandOutcome& outcome) {
        if (outcome.success) {
            users->addUserBoardActivityListener();
        }
    });
    executeInternal();
}

void GetChatBoardUsersCommand::executeInternal() {
    log_->debug("table id: {0}", tableId_);
    boardUsers_->getBoardUsers(tableId_,
                               responder(
                                   [this](const server::Result& r) {
                                       const auto* record = r.get<ChatUsersVectorContract>();
                                       // A reply without a list fails here before the held users
                                       // are touched; an empty list is valid and empties them.
                                       if (record == nullptr || !record->users) {
                                           log_->error("result with error: {0}", r.toString());
                                           dispatchFail();
                                           return;
                                       }
                                       // Comes before the completion, whose callback starts the
                                       // activity pushes on top of this list.
                                       boardUsers_->setBoardUsers(*record->users);
                                       dispatchComplete(true);
                                   },
                                   [this](const server::OperationError& e) {
                                       log_->error("error, table id: {0}, error: {1}", tableId_, e.errorID());
                                   },
                                   [this] { log_->error("time out, table id: {0}", tableId_); }, false));
}

// The provider is optional, so the command can be created while disconnected and deal with it when
// it runs; the prompt and text services are required.
SendMessageCommand::SendMessageCommand(inject::Injector& injector)
    : UserCommand(injector),
      chat_(injector.tryGetInstance<server::IChatProvider>()),
      prompts_(injector.getInstance<theme::IPromptManager>()),
      texts_(injector.getInstance<locale::ILocaleUtil>()) {}

void SendMessageCommand::execute() {
    setLimit(1);
    executeInternal();
}

void SendMessageCommand::executeInternal() {
    const auto* data = eventData<SendMessageData>();
    const auto& chat = chat_;
    if (data == nullptr || !chat) {
        failed();
        dispatchComplete(false);
        return;
    }
    // Copied because the callbacks run after this method may have returned, and failed needs the
    // text, the receiver and the responder then.
    sending_ = *data;
    // The key is sent either way: a receiver with id "42" gives "42", while no receiver, or one
    // without an id, gives null.
    const nlohmann::json receiver = data->receiver && data->receiver->globalUserId
                                        ? nlohmann::json(*data->receiver->globalUserId)
                                        : nlohmann::json(nullptr);
    // The table id was fixed when the message was written, so the board is the one the user saw at
    // that moment.
    chat->sendChatProviderMessage(
            {{"receiverGlobalId", receiver}, {"message", data->message}, {"boardId", data->gameTableId}},
            "sendBoardMessage")
        .addResponder(responder([this](const server::Result&) { dispatchComplete(true); },
                                [this](const server::OperationError& e) {
                                    logError(*log_, e);
                                    failed();
                                },
                                [this] {
                                    log_->error("time out");
                                    failed();
                                },
                                false))
        .timeOut(TIMEOUT)
        .execute();
}

// Shared by the paths that could not deliver. The text handed back is the trimmed one that was
// sent, not the raw input, and a message without a responder gets the prompt alone.
void SendMessageCommand::failed() {
    prompts_->showPrompt(texts_->getPhrase(PROMPT_SEND_ERROR), theme::PromptIcon::ICON_ERROR);
    // The page emptied its input when the message passed the checks; the text goes back.
    if (sending_ && sending_->sendMessageResponder) {
        sending_->sendMessageResponder->messageSendFailed(sending_->message, sending_->receiver);
    }
}

// The injector is kept because the market view is looked up just when a reply calls for it.
// Provider and analytics may be absent.
SendPrivateMessageCommand::SendPrivateMessageCommand(inject::Injector& injector)
    : UserCommand(injector),
      chat_(injector.tryGetInstance<server::IChatProvider>()),
      me_(injector.getInstance<UserApplicationModel>()),
      injector_(injector),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()) {}

void SendPrivateMessageCommand::execute() {
    setLimit(1);
    executeInternal();
}

void SendPrivateMessageCommand::executeInternal() {
    const auto* data = eventData<SendPrivateMessageData>();
    const auto& chat = chat_;
    // Ends quietly, with an unsuccessful completion and no prompt.
    if (data == nullptr || !chat) {
        dispatchComplete(false);
        return;
    }
    chat->sendPrivateMessage(data->message, data->globalUserId)
        .addResponder(responder(
            [this](const server::Result& r) {
                const auto* reply = r.get<nlohmann::json>();
                // A reply that is no JSON object leads to neither the exchange nor an analytics
                // event, yet still completes the command.
                if (reply != nullptr && reply->is_object()) {
                    const auto complete = reply->find("isComplete");
                    // An explicit boolean false is required to open the exchange. {"isComplete":
                    // false} opens it, while {} and {"isComplete": 1} count as sent and are
                    // logged. The type test also has to come first, because reading a number as a
                    // boolean would throw.
                    if (complete != reply->end() && complete->is_boolean() && !complete->get<bool>()) {
                        injector_.getInstance<IMarketView>()->showExchange(MESSAGES_CURRENCY);
                    } else if (analytics_) {
                        // The event name separates VIP users, whose messages are logged as free,
                        // from the others, whose messages are logged as paid.
                        analytics_->logEventWith(me_->isVIP() ? "private_chat_send_free"
                                                              : "private_chat_send_pay");
                    }
                }
                // Success here means that an answer came: it is dispatched even when the exchange
                // was shown instead of a message going out.
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) { logError(*log_, e); },
            [this] { log_->error("time out"); }, false))
        .timeOut(TIMEOUT)
        .execute();
}

// Finds the user to talk to from either of two event payloads. One carries the user model itself;
// the other carries a seat, whose user is resolved by id through the registry. Without a usable
// event user_ stays empty and execute does nothing.
OpenPrivateChatTopicCommand::OpenPrivateChatTopicCommand(inject::Injector& injector)
    : privateChat_(injector.getInstance<IPrivateChatService>()),
      informer_(injector.getInstance<IChatInformer>()),
      users_(injector.tryGetInstance<UserService>()) {
    const auto event = injector.tryGetInstance<events::Event>();
    if (!event) {
        return;
    }
    if (const auto* data = dataOf<OpenPrivateChatData>(*event)) {
        user_ = data->user;
    } else if (const auto* seat = dataOf<table::scene::PrivateChatData>(*event);
               seat && seat->user && users_) {
        user_ = users_->getOrCreateUserBaseModel(seat->user->globalUserId());
    }
}

void OpenPrivateChatTopicCommand::execute() {
    // Also turns away the application's own user, so nobody opens a private chat with himself.
    if (!user_ || !users_ || users_->isApplicationGlobalUserId(user_->globalUserId())) {
        return;
    }
    // An existing topic is reused, so opening the same user's chat again keeps its messages; a new
    // one is made when the lookup finds none.
    auto topic = privateChat_->getTopicByReceiverGlobalId(user_->globalUserId());
    if (!topic) {
        topic = privateChat_->createNewTopic(*user_);
    }
    // Creation may yield no topic, and then nothing is opened.
    if (topic) {
        informer_->openPrivateChat(topic->id(), informer_->hasTableGame());
    }
}

GetPrivateMessageHistoryCommand::GetPrivateMessageHistoryCommand(inject::Injector& injector)
    : UserCommand(injector),
      privateChat_(injector.getInstance<IPrivateChatService>()),
      blackList_(injector.getInstance<IChatBlackListService>()) {
    // The topic comes as the event's payload. It stays empty for another payload, which execute
    // answers with an unsuccessful completion.
    if (const auto* topic = eventData<PrivateTopicPtr>()) {
        topic_ = *topic;
    }
}

void GetPrivateMessageHistoryCommand::execute() {
    if (!topic_) {
        dispatchComplete(false);
        return;
    }
    setLimit(3);
    // The topic is captured by value, so the callback does not depend on the command. It must be
    // registered before the request starts, or an immediate failure would leave the topic marked
    // as loading.
    registerCompleteCallback([topic = topic_](const inject::CommandOutcome& outcome) {
        if (!outcome.success) {
            // The next opening asks again; the page stops waiting on what is held.
            topic->setIsMessageLoadExecute(false);
            topic->setMessages(topic->messages());
        }
    });
    executeInternal();
}

void GetPrivateMessageHistoryCommand::executeInternal() {
    privateChat_->getPrivateMessageHistory(
        responder(
            [this](const server::Result& r) {
                const auto* record = r.get<ChatMessagesContract>();
                if (record == nullptr || !record->messages) {
                    log_->error("invalid data: {0}, topic: {1}", r.toString(), topic_->id());
                    dispatchFail();
                    return;
                }
                TopicMessages::MessageList list;
                // The topic's id is looked up as a user id. For a black-listed user the received
                // history is left out, but messages the topic already holds are still carried over
                // below.
                if (!blackList_->getUserById(topic_->id())) {
                    for (const auto& message : *record->messages) {
                        list.push_back(std::make_shared<ChatMessageModel>(message));
                    }
                }
                // Messages pushed while the request was under way stay, after the history.
                for (const auto& held : topic_->messages()) {
                    // Compared by id: a history of 1, 2, 3 with 3, 4 held gives 1, 2, 3, 4.
                    // Without the check, 3 would appear twice.
                    const bool inHistory =
                        std::any_of(list.begin(), list.end(),
                                    [&](const ChatMessagePtr& m) { return m->id() == held->id(); });
                    if (!inHistory) {
                        list.push_back(held);
                    }
                }
                // Replaces the topic's list in one step, after the loop above has finished reading
                // the old one.
                topic_->setMessages(std::move(list));
                log_->debug("complete, topic: {0}", topic_->id());
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) {
                log_->error("error: {0}, topic: {1}", e.what(), topic_->id());
            },
            [this] { log_->error("time out, topic: {0}", topic_->id()); }, false),
        topic_->id());
}

// The registry and the event are optional; execute checks both before using them.
PrivateMessageNotificationCommand::PrivateMessageNotificationCommand(inject::Injector& injector)
    : log_(injector.getInstance<logging::ILogger>()),
      users_(injector.tryGetInstance<UserService>()),
      notices_(injector.getInstance<IPrivateMessageNotices>()),
      event_(injector.tryGetInstance<events::Event>()) {}

void PrivateMessageNotificationCommand::execute() {
    log_->debug("execute");
    // The topic and the message inside the payload are checked as well, since both are
    // dereferenced below.
    const auto* data = event_ ? dataOf<PrivateMessageData>(*event_) : nullptr;
    if (data == nullptr || !data->topic || !data->message || !users_) {
        return;
    }
    // Messages addressed to someone else, such as those the user wrote himself, raise no notice.
    if (users_->isApplicationGlobalUserId(data->message->receiverId())) {
        // The notice is filed under the topic's user, the other side of the talk, and not under
        // the receiver.
        notices_->addPrivateMessage(data->topic->user()->userModel());
    }
}

GetPrivateChatUsersCommand::GetPrivateChatUsersCommand(inject::Injector& injector)
    : UserCommand(injector), privateChat_(injector.getInstance<IPrivateChatService>()) {}

void GetPrivateChatUsersCommand::execute() {
    log_->debug("execute");
    setLimit(3);
    executeInternal();
}

void GetPrivateChatUsersCommand::executeInternal() {
    privateChat_->getPrivateUsers(responder(
        [this](const server::Result& r) {
            const auto* record = r.get<PrivateChatUsersVectorContract>();
            // A missing list fails the command, while an empty one is a valid answer for a user
            // without private chats.
            if (record == nullptr || !record->users) {
                log_->error("invalid contract: {0}", r.toString());
                dispatchFail();
                return;
            }
            log_->debug("complete: {0}", record->users->size());
            // The service takes the users before completion is dispatched, so whoever reacts to it
            // reads the new list.
            privateChat_->setPrivateUsers(*record);
            dispatchComplete(true);
        },
        [this](const server::OperationError& e) { logError(*log_, e); }, [this] { log_->error("time out"); },
        true));
}

}  // namespace qx::chat
