#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <optional>
#include <string>

#include "chat/service/ISendMessageResponder.h"
#include "chat/view/components/ChatPageSupport.h"
#include "chat/view/tableChat/ChatView.h"
#include "platform/inject/Mediator.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx::chat {

struct ChatViewServices;

// The table chat page's logic while it shows: the service's messages, new ones and
// removed ones, sending, the receiver, smileys and the users callout.
class ChatViewMediator final : public inject::ViewMediator<ChatView>,
                               public theme::IItemRendererDataProviderFactory,
                               public ISendMessageResponder {
public:
    explicit ChatViewMediator(inject::Injector& injector);
    ~ChatViewMediator() override;

    void initialize() override;
    void destroy() override;

    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind = {}) override;
    void messageSendSuccess() override;
    void messageSendFailed(const std::string& message,
                           const std::optional<UserBasicContract>& receiver) override;

private:
    void showUsers();
    void stopUsersWatch();

    std::shared_ptr<const ChatViewServices> services_;
    ChatPageSupport page_;
    sigc::connection usersLeft_;
    // The table's last messages, which come in as one list while the page may show.
    sigc::connection listSet_;
    // The callout the back key is watched for; only its address is kept, as the mediator
    // outlives its view by a turn of the loop.
    const void* usersCallout_ = nullptr;
};

}  // namespace qx::chat
