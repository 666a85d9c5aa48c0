#pragma once

#include <memory>
#include <string>

#include "chat/model/ChatEvent.h"
#include "theme/controls/BaseItemRendererDataProvider.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx::chat {

class BaseChatMessageRow;
class ChatMessageMenu;
struct ChatViewServices;

// The logic both chat pages' message rows share: the message a row shows (rebound only
// for another id), its look, time and side, and the message menu of a tap on the bubble
// with copy, complain and black list (the table chat adds "send message").
class BaseChatMessageRendererDataProvider : public theme::IItemRendererDataProvider,
                                            public theme::BaseItemRendererDataProvider {
public:
    static constexpr double OWN_MENU_HEIGHT_SHP = 18;
    static constexpr double MENU_WIDTH_SHP = 85;

    // How a page's menu reads: the send-message entry or not, the height of another's
    // message's menu, and whether the sender goes into the message line.
    struct Menu {
        bool sendEntry = false;
        double heightShp = 0;
        bool senderInMessageLine = false;
    };

    ~BaseChatMessageRendererDataProvider() override;

    void setRenderer(ui::IListItemRenderer& renderer) override;
    void dispose() override;
    void messageTriggered();
    const ChatMessagePtr& message() const { return message_; }

protected:
    BaseChatMessageRendererDataProvider(std::shared_ptr<const ChatViewServices> services,
                                        std::shared_ptr<ChatMessageMenu> menu, Menu look);

    void clear() override;
    // Takes the list's message; false for none, or for the one the row shows already.
    bool takeMessage(const ui::ListItem& data);
    // The look (deleted or normal) and the text.
    void refreshLook();
    // The time line and the side: right for the signed-in user's own messages.
    void showStampAndSide();
    bool isOwn() const;
    const std::shared_ptr<const ChatViewServices>& services() const { return services_; }
    BaseChatMessageRow* row() const { return row_; }

private:
    void onMenuItem(const std::string& type);
    void forget();

    std::shared_ptr<const ChatViewServices> services_;
    std::shared_ptr<ChatMessageMenu> menu_;
    Menu look_;
    BaseChatMessageRow* row_ = nullptr;
    ChatMessagePtr message_;
};

}  // namespace qx::chat
