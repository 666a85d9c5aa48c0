#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "chat/model/ChatEvent.h"
#include "chat/model/PrivateTopic.h"
#include "users/UserCommand.h"

namespace qx {
class UserApplicationModel;
class UserService;
namespace theme {
class IPromptManager;
}
namespace locale {
class ILocaleUtil;
}
namespace device {
class IAnalyticsTracker;
}
}  // namespace qx

namespace qx::server {
class IChatProvider;
}

namespace qx::chat {

class BoardChatUsersService;
class IChatBlackListService;
class IChatInformer;
class IChatMarket;
class IChatUserService;
class IPrivateChatService;
class IPrivateMessageNotices;

// The own chat user: "getChatUser", 5 s, 3 attempts; fails without an error.
class GetChatUserCommand final : public UserCommand {
public:
    explicit GetChatUserCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IChatUserService> chatUser_;
    std::shared_ptr<UserApplicationModel> me_;
};

// The black list: "getUserBlackList", 3 attempts; fails without an error.
class GetUserBlackListCommand final : public UserCommand {
public:
    explicit GetUserBlackListCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IChatBlackListService> blackList_;
};

// The complaint reasons: "getBanReasons", 5 s, 3 attempts, a connection error ends it;
// every failure carries ServerError GET_CONFIG.
class GetBanReasonsCommand final : public UserCommand {
public:
    explicit GetBanReasonsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IChatBlackListService> blackList_;
};

// The users of a table's chat, then their activity. Payload: the table id (std::int32_t).
class GetChatBoardUsersCommand final : public UserCommand {
public:
    explicit GetChatBoardUsersCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<BoardChatUsersService> boardUsers_;
    std::int32_t tableId_ = 0;
};

// "send_message": "sendBoardMessage", 10 s, one attempt; a failure is toasted.
class SendMessageCommand final : public UserCommand {
public:
    static constexpr double TIMEOUT = 10;
    static constexpr const char* PROMPT_SEND_ERROR = "view.chat.promptSendError";

    explicit SendMessageCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    void failed();

    std::shared_ptr<server::IChatProvider> chat_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
    // What is being sent: the event is gone by the time the answer comes.
    std::optional<SendMessageData> sending_;
};

// "send_private_message": "sendPrivateMessage", 5 s, one attempt; {isComplete: false}
// opens the market's exchange for messages.
class SendPrivateMessageCommand final : public UserCommand {
public:
    static constexpr double TIMEOUT = 5;
    static constexpr int MESSAGES_CURRENCY = 5;

    explicit SendPrivateMessageCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IChatProvider> chat_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<IChatMarket> market_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
};

// "open_private_chat_popup" {user}: the partner's topic (made at the front when
// missing), then the informer on it.
class OpenPrivateChatTopicCommand final : public inject::ICommand {
public:
    explicit OpenPrivateChatTopicCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IPrivateChatService> privateChat_;
    std::shared_ptr<IChatInformer> informer_;
    std::shared_ptr<UserService> users_;
    std::shared_ptr<UserBaseModel> user_;
};

// "get_private_message_history" (the topic): 5 s, 3 attempts. The history goes first,
// the messages pushed meanwhile after it; after the last failure the topic may be
// asked again and its held messages are announced, so the page stops waiting.
class GetPrivateMessageHistoryCommand final : public UserCommand {
public:
    explicit GetPrivateMessageHistoryCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IPrivateChatService> privateChat_;
    std::shared_ptr<IChatBlackListService> blackList_;
    PrivateTopicPtr topic_;
};

// "on_new_private_message": an incoming message becomes the partner's notification.
class PrivateMessageNotificationCommand final : public inject::ICommand {
public:
    explicit PrivateMessageNotificationCommand(inject::Injector& injector);
    void execute() override;

private:
    logging::LoggerPtr log_;
    std::shared_ptr<UserService> users_;
    std::shared_ptr<IPrivateMessageNotices> notices_;
    std::shared_ptr<events::Event> event_;
};

// After start-up: the partners, "getPrivateUsers", 5 s, 3 attempts, a connection error ends it.
class GetPrivateChatUsersCommand final : public UserCommand {
public:
    explicit GetPrivateChatUsersCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IPrivateChatService> privateChat_;
};

}  // namespace qx::chat
