/*
 * Decides which chat users the callout shows and what a tap on one does. initialize() first
 * listens for the current game, then fills the list from the users already in the table chat, and
 * last connects taps, joins and leaves. The first filling and later joins both pass through
 * offer(), so the same role rule holds for both. A tap on another user sends out a receiver and
 * asks the callout to close.
 */
#include "chat/view/boardUsers/ChatBoardUsersListPopupContentMediator.h"

#include "base/ApplicationEvent.h"
#include "chat/model/ChatRole.h"
#include "chat/model/UserChatModel.h"
#include "chat/service/BoardChatUsersService.h"
#include "chat/view/ChatViewServices.h"
#include "core/events/EventDataOf.h"
#include "platform/inject/RelaxedEventMap.h"
#include "table/model/players/PokerPlayerModel.h"
#include "users/profile/UserService.h"

namespace qx::chat {

ChatBoardUsersListPopupContentMediator::ChatBoardUsersListPopupContentMediator(inject::Injector& injector)
    : ViewMediator(injector), services_(injector.getInstance<ChatViewServices>()) {}

// Repeats the disconnect of destroy(), because the connected lambda holds this; disconnecting a
// second time does nothing.
ChatBoardUsersListPopupContentMediator::~ChatBoardUsersListPopupContentMediator() {
    triggered_.disconnect();
}

bool ChatBoardUsersListPopupContentMediator::isListed(const UserChatModel& user,
                                                      const table::PokerGameModel* game) {
    switch (user.role()) {
        case ChatRole::PLAYER_ROLE:
            return true;
        case ChatRole::SUPER_ADMINISTRATOR_ROLE: {
            if (!game) {
                return false;
            }
            // The player is null when the user has no place in this game, and a player who is
            // there but not sitting is left out too.
            const auto player = game->getPlayerByGUID(user.globalUserId());
            return player && player->isSitting();
        }
        default:
            return false;
    }
}

void ChatBoardUsersListPopupContentMediator::offer(const UserChatModelPtr& user) {
    if (!user) {
        return;
    }
    if (!ChatRole::isValid(user->role())) {
        // The callout logs it; the filling goes on.
        view().addUser(user);
        return;
    }
    if (isListed(*user, game_.get())) {
        view().addUser(user);
    }
}

void ChatBoardUsersListPopupContentMediator::initialize() {
    bool taken = false;
    // Registered before the filling below, since offer() reads game_: while no game is known,
    // super administrators are left out.
    if (injector().tryGetInstance<inject::RelaxedEventMap>())
        addRelaxedListener(ApplicationEvent::CREATE_GAME, [this, taken](events::Event& e) mutable {
            // The flag lives inside the listener: the first event that carries a game wins, and
            // one without a game does not use up the chance.
            if (taken) {
                return;
            }
            if (const auto* game = dataOf<table::PokerGameModelPtr>(e)) {
                game_ = *game;
                taken = true;
            }
        });
    if (services_->boardUsers) {
        for (const auto& user : services_->boardUsers->boardChatUsers()) {
            offer(user);
        }
    }
    triggered_ = view().userTriggered.connect([this](const UserChatModelPtr& user) {
        // A tap on the player's own row does nothing, so nobody becomes the receiver of his own
        // message.
        if (!user ||
            (services_->users && services_->users->isApplicationGlobalUserId(user->globalUserId()))) {
            return;
        }
        UserBasicContract receiver;
        receiver.globalUserId = user->globalUserId();
        receiver.nickName = user->nickName();
        services_->bus->dispatchEventClassWith<ChatEvent>(ChatEvent::SEND_MESSAGE_TO_RECEIVER,
                                                          SendMessageToReceiverData{receiver});
        // closePopup() only posts its work, so it can be called here while the row's signal is
        // still running.
        view().closePopup();
    });
    addContextListener(ChatEvent::ON_BOARD_USER_JOIN, [this](events::Event& e) {
        if (const auto* user = dataOf<UserChatModelPtr>(e)) {
            offer(*user);
        }
    });
    // No role check is needed on leaving: removeUser() ignores a user who is not listed.
    addContextListener(ChatEvent::ON_BOARD_USER_LEAVE, [this](events::Event& e) {
        if (const auto* user = dataOf<UserChatModelPtr>(e)) {
            view().removeUser(*user);
        }
    });
}

void ChatBoardUsersListPopupContentMediator::destroy() {
    triggered_.disconnect();
}

}  // namespace qx::chat
