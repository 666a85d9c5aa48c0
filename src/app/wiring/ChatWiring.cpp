#include "app/wiring/ChatWiring.h"

#include <memory>
#include <string>

#include "app/standin/SessionListenerStandIns.h"
#include "app/startup/InitUserCommand.h"
#include "app/startup/StartupSteps.h"
#include "chat/service/ChatCommands.h"
#include "chat/service/ChatConfig.h"
#include "chat/service/ChatNeighbours.h"
#include "chat/service/IChatUserService.h"
#include "platform/inject/CommandMap.h"
#include "table/model/flow/PokerGameModelWrapper.h"

namespace qx::app {

namespace {

using inject::Injector;

// The market's exchange page, until the market lands.
class ChatMarket final : public StandInNeighbour<chat::IChatMarket> {
public:
    explicit ChatMarket(Injector& injector) : StandInNeighbour(injector, "MarketView.exchange") {}
    void showExchange(int) override { said(); }
};

// The informer popups, until the notifications land.
class ChatInformer final : public StandInNeighbour<chat::IChatInformer> {
public:
    explicit ChatInformer(Injector& injector)
        : StandInNeighbour(injector, "PopupNotificationView"),
          games_(injector.tryGetInstance<table::PokerGameModelWrapper>()) {}
    bool hasTableGame() const override { return games_ && games_->pokerGameModel() != nullptr; }
    void openPrivateChat(const std::string&, bool) override { said(); }

private:
    std::shared_ptr<table::PokerGameModelWrapper> games_;
};

// NotificationPrivateMessage of the notifications, until they land.
class PrivateMessageNotices final : public StandInNeighbour<chat::IPrivateMessageNotices> {
public:
    explicit PrivateMessageNotices(Injector& injector)
        : StandInNeighbour(injector, "NotificationService.NotificationPrivateMessage") {}
    void addPrivateMessage(const std::shared_ptr<UserBaseModel>&) override { said(); }
};

// The user initialisation's subscriptions to the ban pushes.
class AddChatViolationListener final : public inject::ICommand {
public:
    explicit AddChatViolationListener(Injector& injector)
        : chatUser_(injector.getInstance<chat::IChatUserService>()) {}
    void execute() override { chatUser_->addViolationsUserListener(); }

private:
    std::shared_ptr<chat::IChatUserService> chatUser_;
};

class AddChatUnbanListener final : public inject::ICommand {
public:
    explicit AddChatUnbanListener(Injector& injector)
        : chatUser_(injector.getInstance<chat::IChatUserService>()) {}
    void execute() override { chatUser_->addUserUnbannedListener(); }

private:
    std::shared_ptr<chat::IChatUserService> chatUser_;
};

}  // namespace

void mapChatWiring(Injector& injector) {
    chat::mapChatServices(injector);
    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        chat::mapChatCommands(*commands);
    }
    injector.map<chat::IChatMarket>().toSingleton<ChatMarket>();
    injector.map<chat::IChatInformer>().toSingleton<ChatInformer>();
    injector.map<chat::IPrivateMessageNotices>().toSingleton<PrivateMessageNotices>();
}

void mapChatServerSteps(Injector& injector) {
    mapStepCommand<chat::GetChatUserCommand>(injector, InitUserCommand::GET_CHAT_USER);
    mapStepCommand<chat::GetUserBlackListCommand>(injector, InitUserCommand::GET_USER_BLACK_LIST);
    mapStepCommand<chat::GetBanReasonsCommand>(injector, step::GET_BAN_REASONS);
    mapStepCommand<chat::GetPrivateChatUsersCommand>(injector, step::GET_PRIVATE_CHAT_USERS);
    mapStepCommand<AddChatViolationListener>(injector, InitUserCommand::CHAT_VIOLATIONS);
    mapStepCommand<AddChatUnbanListener>(injector, InitUserCommand::CHAT_UNBAN);
}

}  // namespace qx::app
