#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string_view>

#include "chat/view/components/ChatPageMediator.h"
#include "chat/view/tableChat/ChatView.h"

namespace qx::chat {

// The table chat page's logic while it shows: the service's messages, new ones and
// removed ones, sending, the receiver, smileys and the users callout.
class ChatViewMediator final : public ChatPageMediator<ChatView> {
public:
    explicit ChatViewMediator(inject::Injector& injector);
    ~ChatViewMediator() override;

    void initialize() override;
    void destroy() override;

    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind = {}) override;

private:
    void showUsers();
    void stopUsersWatch();

    sigc::connection usersLeft_;
    // The table's last messages, which come in as one list while the page may show.
    sigc::connection listSet_;
    // The callout the back key is watched for; only its address is kept, as the mediator
    // outlives its view by a turn of the loop.
    const void* usersCallout_ = nullptr;
};

}  // namespace qx::chat
