#pragma once

#include <memory>

#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx::chat {

class IChatUserService;

// The user initialisation's subscriptions of the own chat user to the ban pushes.
class AddChatViolationListenerCommand final : public inject::ICommand {
public:
    explicit AddChatViolationListenerCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IChatUserService> chatUser_;
};

class AddChatUnbanListenerCommand final : public inject::ICommand {
public:
    explicit AddChatUnbanListenerCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IChatUserService> chatUser_;
};

}  // namespace qx::chat
