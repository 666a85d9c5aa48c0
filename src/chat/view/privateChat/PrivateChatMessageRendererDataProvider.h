#pragma once

#include <memory>

#include "chat/view/components/BaseChatMessageRendererDataProvider.h"

namespace qx::chat {

// The logic of one private message row: binds it to its message and answers a tap on
// the bubble with the message menu (copy; for the partner's also complain and black list).
class PrivateChatMessageRendererDataProvider final : public BaseChatMessageRendererDataProvider {
public:
    static constexpr double MENU_HEIGHT_SHP = 42;

    PrivateChatMessageRendererDataProvider(std::shared_ptr<const ChatViewServices> services,
                                           std::shared_ptr<ChatMessageMenu> menu);

    void commitData(const ui::ListItem& data) override;
};

}  // namespace qx::chat
