/*
 * Two commands that take the chat user service on construction and ask it for one subscription
 * each when executed. ChatUserService subscribes nothing while there is no chat provider, so run
 * them once one exists.
 */
#include "chat/service/ChatUserListenerCommands.h"

#include "chat/service/IChatUserService.h"
#include "platform/inject/Injector.h"

namespace qx::chat {

AddChatViolationListenerCommand::AddChatViolationListenerCommand(inject::Injector& injector)
    : chatUser_(injector.getInstance<IChatUserService>()) {}

void AddChatViolationListenerCommand::execute() {
    chatUser_->addViolationsUserListener();
}

AddChatUnbanListenerCommand::AddChatUnbanListenerCommand(inject::Injector& injector)
    : chatUser_(injector.getInstance<IChatUserService>()) {}

void AddChatUnbanListenerCommand::execute() {
    chatUser_->addUserUnbannedListener();
}

}  // namespace qx::chat
