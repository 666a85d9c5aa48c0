#pragma once

#include <memory>
#include <optional>

#include "chat/model/ChatEvent.h"
#include "users/UserCommand.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::server {
class IChatProvider;
}
namespace qx::theme {
class IPromptManager;
}

namespace qx::chat {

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

}  // namespace qx::chat
