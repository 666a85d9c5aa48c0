/*
 * Binds one row of the private chat list to its message and turns a tap on that row into a menu
 * with actions on the message. The list hands in a renderer and then data; commitData() pushes
 * text, time and side into the renderer, and messageTriggered() later reads the same message_ to
 * fill the menu. The menu object is passed in and shared, so the row gives itself as the owner
 * when it opens or closes it. A choice comes back through onMenuItem(), which acts on the message
 * bound at that moment.
 */
#include "chat/view/privatechat/PrivateChatMessageRendererDataProvider.h"

#include "chat/view/ChatViewServices.h"
#include "chat/view/components/ChatMessageMenu.h"
#include "chat/view/popups/ChatPopupData.h"
#include "chat/view/popups/PopupAddToBlackListView.h"
#include "chat/view/popups/PopupChatClaimView.h"
#include "chat/view/privatechat/PrivateChatViewListItemRenderer.h"
#include "platform/clipboard/IClipboard.h"
#include "platform/ui/controls/Label.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserService.h"

namespace qx::chat {

PrivateChatMessageRendererDataProvider::PrivateChatMessageRendererDataProvider(
    std::shared_ptr<const ChatViewServices> services, std::shared_ptr<ChatMessageMenu> menu)
    : services_(std::move(services)), menu_(std::move(menu)) {}

// Inside a destructor the call resolves to this class's own dispose(), so the menu is told to
// close before the object captured by its callback is gone.
PrivateChatMessageRendererDataProvider::~PrivateChatMessageRendererDataProvider() {
    dispose();
}

void PrivateChatMessageRendererDataProvider::setRenderer(ui::IListItemRenderer& renderer) {
    BaseItemRendererDataProvider::setRenderer(renderer);
    // The cast leaves renderer_ null for a row of another type, and commitData() then ignores its
    // data.
    renderer_ = dynamic_cast<PrivateChatViewListItemRenderer*>(&renderer);
}

// An empty sender id or absent user service counts as not own, so such a message is aligned left
// and gets the partner's menu.
bool PrivateChatMessageRendererDataProvider::isOwn() const {
    const std::string sender = message_ ? message_->senderId() : std::string();
    return !sender.empty() && services_->users && services_->users->isApplicationGlobalUserId(sender);
}

// Data without a message is ignored, and so is a message with the id already bound: the row is not
// redrawn for it until clear() or dispose() has reset message_.
void PrivateChatMessageRendererDataProvider::commitData(const ui::ListItem& data) {
    const auto* entry = data.get<ChatMessagePtr>();
    if (!entry || !*entry || !renderer_ || (message_ && message_->id() == (*entry)->id())) {
        return;
    }
    message_ = *entry;
    if (message_->isDeleted()) {
        renderer_->setDeletedState();
    } else {
        renderer_->setNormalState();
    }
    renderer_->setMessage(message_->message());
    // Without a stamp formatter the raw timestamp is shown.
    renderer_->setTime(services_->stamp ? services_->stamp(message_->timestamp()) : message_->timestamp());
    renderer_->setAlign(isOwn() ? "right" : "left");
}

// Closes the menu before the message is dropped, as its actions refer to that message. The
// renderer pointer stays, so the row can be bound again.
void PrivateChatMessageRendererDataProvider::clear() {
    if (menu_) {
        menu_->close(this);
    }
    message_.reset();
    if (renderer_) {
        renderer_->clear();
    }
}

// Unlike clear(), this also lets go of the renderer. A second run is harmless to the fields, which
// matters because the destructor calls it again after an explicit dispose().
void PrivateChatMessageRendererDataProvider::dispose() {
    stopWatchingRenderer();
    if (menu_) {
        menu_->close(this);
    }
    renderer_ = nullptr;
    message_.reset();
}

void PrivateChatMessageRendererDataProvider::messageTriggered() {
    if (!message_ || !menu_) {
        return;
    }
    const bool own = isOwn();
    auto items = std::make_shared<std::vector<ChatContentItem>>();
    items->push_back({services_->phrase("view.chat.chatContent.copyMessage"),
                      "theme_style_name_button_chat_callout_copy_message",
                      ChatContentPopup::COPY_MESSAGE_TRIGGERED});
    if (!own) {
        items->push_back({services_->phrase("view.chat.chatContent.claim"),
                          "theme_style_name_button_chat_callout_claim", ChatContentPopup::CLAIM_TRIGGERED});
        items->push_back({services_->phrase("view.chat.chatContent.addToBlackList"),
                          "theme_style_name_button_chat_callout_add_to_blacklist",
                          ChatContentPopup::ADD_TO_BLACK_LIST_TRIGGERED});
    }
    // Both sizes are percentages of the stage height. With a height of 1000 the menu is 850 wide,
    // and 180 high for an own message or 420 for a partner's, which has two more items.
    const double h = services_->stageHeight;
    // One line: the sender and the text; the menu's own name line stays empty.
    menu_->open(this, "", message_->sender().nickName + ": " + message_->message(), std::move(items),
                h * MENU_WIDTH_SHP / 100, h * (own ? OWN_MENU_HEIGHT_SHP : MENU_HEIGHT_SHP) / 100,
                [this](const std::string& type) { onMenuItem(type); });
    if (auto* popup = menu_->popup()) {
        popup->nickname().setText("");
    }
}

// The row may have been cleared while the menu was open, hence the check on message_ before any
// action.
void PrivateChatMessageRendererDataProvider::onMenuItem(const std::string& type) {
    if (!message_) {
        return;
    }
    if (type == ChatContentPopup::COPY_MESSAGE_TRIGGERED) {
        if (services_->clipboard) {
            services_->clipboard->clear();
            services_->clipboard->setText(message_->message());
        }
    } else if (type == ChatContentPopup::CLAIM_TRIGGERED) {
        services_->popups->showPopup(theme::PopupClass::of<PopupChatClaimView>(), ChatPopupData{message_});
    } else if (type == ChatContentPopup::ADD_TO_BLACK_LIST_TRIGGERED) {
        services_->popups->showPopup(theme::PopupClass::of<PopupAddToBlackListView>(),
                                     ChatPopupData{message_});
    }
}

}  // namespace qx::chat
