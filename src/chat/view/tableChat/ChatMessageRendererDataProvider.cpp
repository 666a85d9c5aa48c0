/*
 * Binds a recycled list row to one chat message at a time. Each commit takes the message, reuses
 * or looks up the sender's chat model, and pushes the look, avatar, nickname and time stamp into
 * the row. Two listener groups carry later changes: one waits for an avatar that is still loading,
 * the other redraws the row when a moderator deletes its message. Both capture this object, so
 * they are emptied on clear, dispose and destruction.
 */
#include "chat/view/tableChat/ChatMessageRendererDataProvider.h"

#include "chat/ChatNeighbours.h"
#include "chat/model/UserChatModel.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/tableChat/ChatViewListItemRenderer.h"
#include "core/events/EventDataOf.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::chat {

ChatMessageRendererDataProvider::ChatMessageRendererDataProvider(
    std::shared_ptr<const ChatViewServices> services, std::shared_ptr<ChatMessageMenu> menu)
    : BaseChatMessageRendererDataProvider(std::move(services), std::move(menu),
                                          {true, MENU_HEIGHT_SHP, false}) {}

ChatMessageRendererDataProvider::~ChatMessageRendererDataProvider() {
    moderatorListener_.clear();
    avatarListener_.clear();
}

ChatViewListItemRenderer* ChatMessageRendererDataProvider::tableRow() const {
    return static_cast<ChatViewListItemRenderer*>(row());
}

void ChatMessageRendererDataProvider::commitData(const ui::ListItem& data) {
    if (!takeMessage(data)) {
        return;
    }
    const auto& shown = message();
    const std::string senderId = shown->senderId();
    // The sender's model is looked up again only when none is held or the id differs, so
    // successive messages from one user share it.
    if (!sender_ || sender_->globalUserId() != senderId) {
        avatarListener_.clear();
        sender_ = getOrCreateUserChatModelByContract(services()->users.get(), shown->sender(), std::nullopt);
    }
    refreshLook();
    if (sender_) {
        const auto user = sender_->userModel();
        if (user->profile().isAvatarModelReady()) {
            tableRow()->setUserModel(user);
        } else {
            // The listener goes in before getAvatarModel() is called, so a result delivered during
            // that call is not missed.
            avatarListener_.clear();
            avatarListener_.add(*user, UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT,
                                [this, user](events::Event&) {
                                    avatarListener_.clear();
                                    // The row may have been unbound or given another sender while
                                    // the avatar loaded; a late result must not paint the wrong
                                    // user.
                                    if (row() && sender_ && sender_->userModel() == user) {
                                        tableRow()->setUserModel(user);
                                    }
                                });
            user->getAvatarModel();
        }
    }
    tableRow()->setNickName(shown->sender().nickName, shown->receiver());
    showStampAndSide();
    // Emptied first, because a row is committed many times and must keep just one deletion
    // listener.
    moderatorListener_.clear();
    moderatorListener_.add(*services()->bus, ChatEvent::ON_MODERATOR_DELETE_MESSAGE,
                           [this](events::Event& e) {
                               const auto* changed = dataOf<ChatMessagePtr>(e);
                               // Messages are matched by id, so a different object for the same
                               // message still refreshes the row.
                               if (changed && *changed && message() && (*changed)->id() == message()->id()) {
                                   refreshLook();
                               }
                           });
}

void ChatMessageRendererDataProvider::clear() {
    moderatorListener_.clear();
    avatarListener_.clear();
    sender_.reset();
    BaseChatMessageRendererDataProvider::clear();
}

void ChatMessageRendererDataProvider::dispose() {
    moderatorListener_.clear();
    avatarListener_.clear();
    sender_.reset();
    BaseChatMessageRendererDataProvider::dispose();
}

void ChatMessageRendererDataProvider::avatarTriggered() {
    if (sender_ && services()->profiles) {
        services()->profiles->showUserProfile(sender_->userModel());
    }
}

}  // namespace qx::chat
