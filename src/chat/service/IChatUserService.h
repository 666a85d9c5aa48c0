#pragma once

#include <memory>

#include "chat/model/UserChatModel.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::server {
class IResponder;
}

namespace qx::chat {

struct ChatUserContract;

// The own chat user: loaded at start-up and after each reconnect, banned, warned and
// unbanned by the server's pushes.
class IChatUserService : public table::scene::IChatUserService {
public:
    virtual void getChatUser(std::shared_ptr<server::IResponder> responder) = 0;
    virtual void setChatUserModel(const ChatUserContract& response) = 0;
    virtual void addViolationsUserListener() = 0;
    virtual void addUserUnbannedListener() = 0;
    // None until the first successful load.
    virtual std::shared_ptr<UserChatModel> myUserChatModel() const = 0;
    // The own-ban check before a send: false (with the ban's toast) while a ban runs;
    // a ban whose end has passed is lifted.
    virtual bool checkOwnBan() = 0;
    // Forgets the own chat user (logout).
    virtual void clear() = 0;
};

}  // namespace qx::chat
