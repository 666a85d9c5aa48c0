#pragma once

#include <memory>

#include "chat/model/ChatMessageModel.h"
#include "chat/view/chatClaim/PopupChatClaimView.h"
#include "platform/inject/Mediator.h"

namespace qx::chat {

struct ChatViewServices;

// Fills the complaint popup with the message it is about and sends the chosen reason.
class PopupChatClaimViewMediator final : public inject::ViewMediator<PopupChatClaimView> {
public:
    explicit PopupChatClaimViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    void onClaim();

    std::shared_ptr<const ChatViewServices> services_;
    ChatMessagePtr message_;
};

}  // namespace qx::chat
