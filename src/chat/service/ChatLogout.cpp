/*
 * Fans one logout call out to four services in turn; the pointers are dereferenced unchecked, so
 * all four must be given.
 */
#include "chat/service/ChatLogout.h"

#include "chat/service/BoardChatUsersService.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/service/IChatUserService.h"
#include "chat/service/IPrivateChatService.h"

namespace qx::chat {

void ChatLogout::removeAllTopics() {
    s_.privateChat->removeAllTopics();
    s_.chatUser->clear();
    s_.blackList->chatBlackListModel().clear();
    s_.boardUsers->clear();
}

}  // namespace qx::chat
