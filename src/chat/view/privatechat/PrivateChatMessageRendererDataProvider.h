#pragma once

#include <memory>
#include <string>

#include "chat/service/ChatEvent.h"
#include "theme/controls/BaseItemRendererDataProvider.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx::chat {

class ChatMessageMenu;
class PrivateChatViewListItemRenderer;
struct ChatViewServices;

// The logic of one private message row: binds it to its message and answers a tap on
// the bubble with the message menu (copy; for the partner's also complain and black list).
class PrivateChatMessageRendererDataProvider final : public theme::IItemRendererDataProvider,
                                                     public theme::BaseItemRendererDataProvider {
public:
    static constexpr double OWN_MENU_HEIGHT_SHP = 18;
    static constexpr double MENU_HEIGHT_SHP = 42;
    static constexpr double MENU_WIDTH_SHP = 85;

    PrivateChatMessageRendererDataProvider(std::shared_ptr<const ChatViewServices> services,
                                           std::shared_ptr<ChatMessageMenu> menu);
    ~PrivateChatMessageRendererDataProvider() override;

    void setRenderer(ui::IListItemRenderer& renderer) override;
    void commitData(const ui::ListItem& data) override;
    void dispose() override;
    void messageTriggered();
    const ChatMessagePtr& message() const { return message_; }

protected:
    void clear() override;

private:
    bool isOwn() const;
    void onMenuItem(const std::string& type);

    std::shared_ptr<const ChatViewServices> services_;
    std::shared_ptr<ChatMessageMenu> menu_;
    PrivateChatViewListItemRenderer* renderer_ = nullptr;
    ChatMessagePtr message_;
};

}  // namespace qx::chat
