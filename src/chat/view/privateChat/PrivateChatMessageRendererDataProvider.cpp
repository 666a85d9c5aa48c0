/*
 * Binds a private message row to its list item: takeMessage comes first, and when it returns false
 * commitData stops there, without refreshing the look, the stamp or the side.
 */
#include "chat/view/privateChat/PrivateChatMessageRendererDataProvider.h"

namespace qx::chat {

PrivateChatMessageRendererDataProvider::PrivateChatMessageRendererDataProvider(
    std::shared_ptr<const ChatViewServices> services, std::shared_ptr<ChatMessageMenu> menu)
    : BaseChatMessageRendererDataProvider(std::move(services), std::move(menu),
                                          {false, MENU_HEIGHT_SHP, true}) {}

void PrivateChatMessageRendererDataProvider::commitData(const ui::ListItem& data) {
    if (!takeMessage(data)) {
        return;
    }
    refreshLook();
    showStampAndSide();
}

}  // namespace qx::chat
