#pragma once

#include <memory>

#include "chat/model/PrivateTopic.h"
#include "users/UserCommand.h"

namespace qx::chat {

class IChatBlackListService;
class IPrivateChatService;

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

}  // namespace qx::chat
