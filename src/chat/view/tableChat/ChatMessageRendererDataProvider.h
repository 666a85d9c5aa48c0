#pragma once

#include <memory>

#include "chat/view/components/BaseChatMessageRendererDataProvider.h"
#include "platform/events/ListenerGroup.h"

namespace qx::chat {

class ChatViewListItemRenderer;

// The logic of one table chat row: binds it to a message and its sender, follows a
// moderator's deletion of it, and answers the taps on the avatar and the bubble.
class ChatMessageRendererDataProvider final : public BaseChatMessageRendererDataProvider {
public:
    static constexpr double MENU_HEIGHT_SHP = 50;

    ChatMessageRendererDataProvider(std::shared_ptr<const ChatViewServices> services,
                                    std::shared_ptr<ChatMessageMenu> menu);
    ~ChatMessageRendererDataProvider() override;

    void commitData(const ui::ListItem& data) override;
    void dispose() override;
    void avatarTriggered();

    const UserChatModelPtr& sender() const { return sender_; }

protected:
    void clear() override;

private:
    ChatViewListItemRenderer* tableRow() const;

    UserChatModelPtr sender_;
    events::ListenerGroup avatarListener_;
    events::ListenerGroup moderatorListener_;
};

}  // namespace qx::chat
