#pragma once

#include <memory>

#include "chat/model/ChatEvent.h"
#include "chat/view/boardUsers/ChatBoardUsersListPopupContent.h"
#include "platform/inject/Mediator.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::chat {

struct ChatViewServices;

// Fills the users callout while it stands: players always, the super administrator
// only while he sits at the current table, moderators and administrators never;
// follows joins and leaves, and makes a tapped other user the next message's receiver.
class ChatBoardUsersListPopupContentMediator final
    : public inject::ViewMediator<ChatBoardUsersListPopupContent> {
public:
    explicit ChatBoardUsersListPopupContentMediator(inject::Injector& injector);
    ~ChatBoardUsersListPopupContentMediator() override;

    void initialize() override;
    void destroy() override;

    // The role rule, with the current table's game (none: no super administrator).
    static bool isListed(const UserChatModel& user, const table::PokerGameModel* game);

private:
    void offer(const UserChatModelPtr& user);

    std::shared_ptr<const ChatViewServices> services_;
    table::PokerGameModelPtr game_;
    sigc::connection triggered_;
};

}  // namespace qx::chat
