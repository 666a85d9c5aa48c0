#pragma once

#include <memory>

#include "chat/model/ChatMessageModel.h"
#include "chat/view/addToBlackList/PopupAddToBlackListView.h"
#include "platform/inject/Mediator.h"

namespace qx::chat {

struct ChatViewServices;

// Puts the sender of the popup's message on the black list when the player agrees.
class PopupAddToBlackListViewMediator final : public inject::ViewMediator<PopupAddToBlackListView> {
public:
    explicit PopupAddToBlackListViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    void onOk();

    std::shared_ptr<const ChatViewServices> services_;
    ChatMessagePtr message_;
};

}  // namespace qx::chat
