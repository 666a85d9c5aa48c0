#pragma once

#include <memory>

#include "chat/service/ChatEvent.h"
#include "platform/events/ListenerGroup.h"
#include "theme/controls/BaseItemRendererDataProvider.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx::chat {

class ChatMessageMenu;
class ChatViewListItemRenderer;
struct ChatViewServices;

// The logic of one table chat row: binds it to a message and its sender, follows a
// moderator's deletion of it, and answers the taps on the avatar and the bubble.
class ChatMessageRendererDataProvider final : public theme::IItemRendererDataProvider,
                                              public theme::BaseItemRendererDataProvider {
public:
    static constexpr double OWN_MENU_HEIGHT_SHP = 18;
    static constexpr double MENU_HEIGHT_SHP = 50;
    static constexpr double MENU_WIDTH_SHP = 85;

    ChatMessageRendererDataProvider(std::shared_ptr<const ChatViewServices> services,
                                    std::shared_ptr<ChatMessageMenu> menu);
    ~ChatMessageRendererDataProvider() override;

    void setRenderer(ui::IListItemRenderer& renderer) override;
    void commitData(const ui::ListItem& data) override;
    void dispose() override;
    void avatarTriggered();
    void messageTriggered();

    const ChatMessagePtr& message() const { return message_; }
    const UserChatModelPtr& sender() const { return sender_; }

protected:
    void clear() override;

private:
    bool isOwn() const;
    void refreshLook();
    void onMenuItem(const std::string& type);

    std::shared_ptr<const ChatViewServices> services_;
    std::shared_ptr<ChatMessageMenu> menu_;
    ChatViewListItemRenderer* renderer_ = nullptr;
    ChatMessagePtr message_;
    UserChatModelPtr sender_;
    events::ListenerGroup avatarListener_;
    events::ListenerGroup moderatorListener_;
};

}  // namespace qx::chat
