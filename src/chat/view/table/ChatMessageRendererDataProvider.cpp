/*
 * Binds a list row to one chat message at a time and turns taps on that row into a profile or a
 * menu of actions. commitData() stores the message, finds its sender's user model, fills the
 * renderer and listens for a late avatar and for a moderator's deletion. A tap on the bubble opens
 * the shared menu, whose choice comes back through onMenuItem() and acts on the message still
 * bound. clear() unbinds the message but keeps the renderer for the next one, while dispose() lets
 * go of both.
 */
#include "chat/view/table/ChatMessageRendererDataProvider.h"

#include "chat/service/ChatNeighbours.h"
#include "chat/service/UserChatModel.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/ChatMessageMenu.h"
#include "chat/view/popups/ChatPopupData.h"
#include "chat/view/popups/PopupAddToBlackListView.h"
#include "chat/view/popups/PopupChatClaimView.h"
#include "chat/view/table/ChatViewListItemRenderer.h"
#include "core/events/EventDataOf.h"
#include "platform/clipboard/IClipboard.h"
#include "theme/ThemeConstants.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::chat {

ChatMessageRendererDataProvider::ChatMessageRendererDataProvider(
    std::shared_ptr<const ChatViewServices> services, std::shared_ptr<ChatMessageMenu> menu)
    : services_(std::move(services)), menu_(std::move(menu)) {}

ChatMessageRendererDataProvider::~ChatMessageRendererDataProvider() {
    dispose();
}

void ChatMessageRendererDataProvider::setRenderer(ui::IListItemRenderer& renderer) {
    BaseItemRendererDataProvider::setRenderer(renderer);
    // Null for a renderer of another type; commitData() then returns without binding anything.
    renderer_ = dynamic_cast<ChatViewListItemRenderer*>(&renderer);
}

// An empty sender id counts as someone else's, as does every message while there is no user
// service.
bool ChatMessageRendererDataProvider::isOwn() const {
    const std::string sender = message_ ? message_->senderId() : std::string();
    return !sender.empty() && services_->users && services_->users->isApplicationGlobalUserId(sender);
}

void ChatMessageRendererDataProvider::commitData(const ui::ListItem& data) {
    const auto* entry = data.get<ChatMessagePtr>();
    if (!entry || !*entry || !renderer_) {
        return;
    }
    // Committing the bound message again is a no-op, judged by id and not by pointer. clear()
    // resets message_, so after it even the same message is bound in full.
    if (message_ && message_->id() == (*entry)->id()) {
        return;
    }
    message_ = *entry;
    const std::string senderId = message_->senderId();
    // Consecutive messages from one sender keep the same user model. For another sender the old
    // avatar listener goes first, since the new model may be null and then nothing below would
    // replace it.
    if (!sender_ || sender_->globalUserId() != senderId) {
        avatarListener_.clear();
        sender_ =
            getOrCreateUserChatModelByContract(services_->users.get(), message_->sender(), std::nullopt);
    }
    refreshLook();
    if (sender_) {
        const auto user = sender_->userModel();
        if (user->profile().isAvatarModelReady()) {
            renderer_->setUserModel(user);
        } else {
            avatarListener_.clear();
            // Listening starts before getAvatarModel() is called, so a result sent during that
            // call is caught too. The captured user keeps the model alive while the row waits.
            avatarListener_.add(*user, UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT,
                                [this, user](events::Event&) {
                                    avatarListener_.clear();
                                    // The row may have been given to another sender since the
                                    // request, and must not show the earlier one's avatar.
                                    if (renderer_ && sender_ && sender_->userModel() == user) {
                                        renderer_->setUserModel(user);
                                    }
                                });
            user->getAvatarModel();
        }
    }
    renderer_->setNickName(message_->sender().nickName, message_->receiver());
    renderer_->setTime(services_->stamp ? services_->stamp(message_->timestamp()) : message_->timestamp());
    renderer_->setAlign(isOwn() ? "right" : "left");
    moderatorListener_.clear();
    moderatorListener_.add(*services_->bus, ChatEvent::ON_MODERATOR_DELETE_MESSAGE, [this](events::Event& e) {
        const auto* changed = dataOf<ChatMessagePtr>(e);
        // The bus reports deletions for the whole chat, so each row picks out its own message by
        // id; the event may carry a different object for it.
        if (changed && *changed && message_ && (*changed)->id() == message_->id()) {
            refreshLook();
        }
    });
}

// Needs both message_ and renderer_ set. The text is written after the state in both cases, so a
// deletion shows whatever message() returns by then.
void ChatMessageRendererDataProvider::refreshLook() {
    if (message_->isDeleted()) {
        renderer_->setDeletedState();
    } else {
        renderer_->setNormalState();
    }
    renderer_->setMessageText(message_->message());
}

void ChatMessageRendererDataProvider::clear() {
    moderatorListener_.clear();
    avatarListener_.clear();
    // The menu's callback holds a plain pointer to this provider, so the menu is closed before the
    // message it acts on is dropped.
    if (menu_) {
        menu_->close(this);
    }
    message_.reset();
    sender_.reset();
    if (renderer_) {
        renderer_->clear();
    }
}

// Also run by the destructor, so it must bear a second call: by then the pointers are null and the
// listener groups empty. Unlike clear(), it leaves the renderer's contents alone and just forgets
// the pointer.
void ChatMessageRendererDataProvider::dispose() {
    stopWatchingRenderer();
    moderatorListener_.clear();
    avatarListener_.clear();
    if (menu_) {
        menu_->close(this);
    }
    renderer_ = nullptr;
    message_.reset();
    sender_.reset();
}

void ChatMessageRendererDataProvider::avatarTriggered() {
    if (sender_ && services_->profiles) {
        services_->profiles->showUserProfile(sender_->userModel());
    }
}

void ChatMessageRendererDataProvider::messageTriggered() {
    if (!message_ || !menu_) {
        return;
    }
    const bool own = isOwn();
    auto items = std::make_shared<std::vector<ChatContentItem>>();
    items->push_back({services_->phrase("view.chat.chatContent.copyMessage"),
                      "theme_style_name_button_chat_callout_copy_message",
                      ChatContentPopup::COPY_MESSAGE_TRIGGERED});
    if (!own) {
        items->push_back({services_->phrase("view.chat.chatContent.sendMessage"),
                          "theme_style_name_button_chat_callout_message",
                          ChatContentPopup::SEND_MESSAGE_TRIGGERED});
        items->push_back({services_->phrase("view.chat.chatContent.claim"),
                          "theme_style_name_button_chat_callout_claim", ChatContentPopup::CLAIM_TRIGGERED});
        items->push_back({services_->phrase("view.chat.chatContent.addToBlackList"),
                          "theme_style_name_button_chat_callout_add_to_blacklist",
                          ChatContentPopup::ADD_TO_BLACK_LIST_TRIGGERED});
    }
    // Both menu sizes are percentages of the stage height, the width included. At a height of 1000
    // the menu is 850 wide, and 180 high for the user's own message, which offers just copying, or
    // 500 for another's with its four items.
    const double h = services_->stageHeight;
    menu_->open(this, message_->sender().nickName, message_->message(), std::move(items),
                h * MENU_WIDTH_SHP / 100, h * (own ? OWN_MENU_HEIGHT_SHP : MENU_HEIGHT_SHP) / 100,
                [this](const std::string& type) { onMenuItem(type); });
}

void ChatMessageRendererDataProvider::onMenuItem(const std::string& type) {
    // The row can be cleared while the menu is open, which leaves no message to act on.
    if (!message_) {
        return;
    }
    if (type == ChatContentPopup::COPY_MESSAGE_TRIGGERED) {
        if (services_->clipboard) {
            services_->clipboard->clear();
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
