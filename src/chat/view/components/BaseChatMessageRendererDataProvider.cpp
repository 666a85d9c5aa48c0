/*
 * Binds a chat message to its list row and runs the menu that a tap on it opens. A message comes
 * in through takeMessage, and refreshLook and showStampAndSide then push it to the row; both
 * dereference the message and the row unchecked, so they belong after a takeMessage that returned
 * true. The menu object is shared, so this provider passes itself as the owner when it opens or
 * closes it. A picked entry comes back to onMenuItem, which acts on the message held at that
 * moment.
 */
#include "chat/view/components/BaseChatMessageRendererDataProvider.h"

#include "chat/view/ChatViewServices.h"
#include "chat/view/addToBlackList/PopupAddToBlackListView.h"
#include "chat/view/chatClaim/PopupChatClaimView.h"
#include "chat/view/components/BaseChatMessageRow.h"
#include "chat/view/components/ChatMessageMenu.h"
#include "chat/view/components/ChatPopupData.h"
#include "platform/clipboard/IClipboard.h"
#include "platform/ui/controls/Label.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserService.h"

namespace qx::chat {

BaseChatMessageRendererDataProvider::BaseChatMessageRendererDataProvider(
    std::shared_ptr<const ChatViewServices> services, std::shared_ptr<ChatMessageMenu> menu, Menu look)
    : services_(std::move(services)), menu_(std::move(menu)), look_(look) {}

BaseChatMessageRendererDataProvider::~BaseChatMessageRendererDataProvider() {
    forget();
}

void BaseChatMessageRendererDataProvider::setRenderer(ui::IListItemRenderer& renderer) {
    BaseItemRendererDataProvider::setRenderer(renderer);
    // A renderer of another type leaves row_ null, and takeMessage then refuses messages.
    row_ = dynamic_cast<BaseChatMessageRow*>(&renderer);
}

bool BaseChatMessageRendererDataProvider::isOwn() const {
    // No message counts as an empty sender, and an empty sender is not own, so such rows fall on
    // the left.
    const std::string sender = message_ ? message_->senderId() : std::string();
    return !sender.empty() && services_->users && services_->users->isApplicationGlobalUserId(sender);
}

bool BaseChatMessageRendererDataProvider::takeMessage(const ui::ListItem& data) {
    const auto* entry = data.get<ChatMessagePtr>();
    // The check goes by id, so another record with the id already held is refused and the earlier
    // record stays. After clear() the same id is accepted again, because message_ is empty.
    if (!entry || !*entry || !row_ || (message_ && message_->id() == (*entry)->id())) {
        return false;
    }
    message_ = *entry;
    return true;
}

void BaseChatMessageRendererDataProvider::refreshLook() {
    if (message_->isDeleted()) {
        row_->setDeletedState();
    } else {
        row_->setNormalState();
    }
    row_->setMessage(message_->message());
}

void BaseChatMessageRendererDataProvider::showStampAndSide() {
    // Without a stamp formatter the row shows the raw timestamp.
    row_->setTime(services_->stamp ? services_->stamp(message_->timestamp()) : message_->timestamp());
    row_->setAlign(isOwn() ? "right" : "left");
}

void BaseChatMessageRendererDataProvider::clear() {
    if (menu_) {
        // Closes the menu only if this provider opened it; a menu opened from another row stays.
        // row_ is kept here, unlike in forget(), so the provider can take its next message.
        menu_->close(this);
    }
    message_.reset();
    if (row_) {
        row_->clear();
    }
}

void BaseChatMessageRendererDataProvider::dispose() {
    forget();
}

// Shared by dispose() and the destructor, and may run twice. The menu's callback captures this, so
// the menu has to let go of it before the provider is destroyed.
void BaseChatMessageRendererDataProvider::forget() {
    stopWatchingRenderer();
    if (menu_) {
        menu_->close(this);
    }
    row_ = nullptr;
    message_.reset();
}

void BaseChatMessageRendererDataProvider::messageTriggered() {
    if (!message_ || !menu_) {
        return;
    }
    const bool own = isOwn();
    // A new vector for each tap: the popup compares list pointers, so this is what makes it
    // rebuild its buttons.
    auto items = std::make_shared<std::vector<ChatContentItem>>();
    items->push_back({services_->phrase("view.chat.chatContent.copyMessage"),
                      "theme_style_name_button_chat_callout_copy_message",
                      ChatContentPopup::COPY_MESSAGE_TRIGGERED});
    if (!own) {
        if (look_.sendEntry) {
            items->push_back({services_->phrase("view.chat.chatContent.sendMessage"),
                              "theme_style_name_button_chat_callout_message",
                              ChatContentPopup::SEND_MESSAGE_TRIGGERED});
        }
        items->push_back({services_->phrase("view.chat.chatContent.claim"),
                          "theme_style_name_button_chat_callout_claim", ChatContentPopup::CLAIM_TRIGGERED});
        items->push_back({services_->phrase("view.chat.chatContent.addToBlackList"),
                          "theme_style_name_button_chat_callout_add_to_blacklist",
                          ChatContentPopup::ADD_TO_BLACK_LIST_TRIGGERED});
    }
    // Width and height are both percentages of the stage height. With a stage height of 600, the
    // menu is 600 * 85 / 100 = 510 wide, and 600 * 18 / 100 = 108 high for an own message.
    const double h = services_->stageHeight;
    const std::string& nickname = message_->sender().nickName;
    // In one line, the menu's own name line stays empty.
    const std::string name = look_.senderInMessageLine ? std::string() : nickname;
    const std::string line =
        look_.senderInMessageLine ? nickname + ": " + message_->message() : message_->message();
    menu_->open(this, name, line, std::move(items), h * MENU_WIDTH_SHP / 100,
                h * (own ? OWN_MENU_HEIGHT_SHP : look_.heightShp) / 100,
                [this](const std::string& type) { onMenuItem(type); });
    // setNickname adds a colon even to an empty name, so the label would read ":"; it is blanked
    // after open().
    if (auto* popup = menu_->popup(); popup && look_.senderInMessageLine) {
        popup->nickname().setText("");
    }
}

void BaseChatMessageRendererDataProvider::onMenuItem(const std::string& type) {
    if (!message_) {
        return;
    }
    if (type == ChatContentPopup::COPY_MESSAGE_TRIGGERED) {
        if (services_->clipboard) {
            services_->clipboard->clear();
            // Copies the whole text of the message, not the shortened line that the menu shows.
            services_->clipboard->setText(message_->message());
        }
    } else if (type == ChatContentPopup::SEND_MESSAGE_TRIGGERED) {
        services_->bus->dispatchEventClassWith<ChatEvent>(ChatEvent::SEND_MESSAGE_TO_RECEIVER,
                                                          SendMessageToReceiverData{message_->sender()});
    } else if (type == ChatContentPopup::CLAIM_TRIGGERED) {
        services_->popups->showPopup(theme::PopupClass::of<PopupChatClaimView>(), ChatPopupData{message_});
    } else if (type == ChatContentPopup::ADD_TO_BLACK_LIST_TRIGGERED) {
        services_->popups->showPopup(theme::PopupClass::of<PopupAddToBlackListView>(),
                                     ChatPopupData{message_});
    }
}

}  // namespace qx::chat
