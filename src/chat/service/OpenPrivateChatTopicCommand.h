#pragma once

#include <memory>

#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx {
class UserBaseModel;
class UserService;
}  // namespace qx

namespace qx::chat {

class IChatInformer;
class IPrivateChatService;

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

}  // namespace qx::chat
