#pragma once

#include <memory>
#include <string>

namespace qx {
class UserBaseModel;
}
namespace qx::scene {
class Container;
}

namespace qx::chat {

// What the chat asks of the folders above it (notifications, profile, the shell's
// scene root); the shell's wiring backs each one.

// The informer popup on its private chat page with a topic: the table's informer
// while a table game exists, else the lobby's; the popups open before it hidden.
class IChatInformer {
public:
    virtual ~IChatInformer() = default;
    virtual bool hasTableGame() const = 0;
    virtual void openPrivateChat(const std::string& topicId, bool atTable) = 0;
};

// The notification of a partner's private messages (merged per partner, prepared first).
class IPrivateMessageNotices {
public:
    virtual ~IPrivateMessageNotices() = default;
    virtual void addPrivateMessage(const std::shared_ptr<UserBaseModel>& user) = 0;
};

// The private chat page's look-up of a partner's private-message notification
// (NotificationService.getNotification {globalUserId}), which it takes away when it
// opens his conversation.
class IPrivateMessageNoticeRemover {
public:
    virtual ~IPrivateMessageNoticeRemover() = default;
    virtual void removePrivateMessageNotification(const std::string& globalUserId) = 0;
};

// The profile popup of any user (PopupUserProfile), which the chat pages open from an avatar.
class IChatProfiles {
public:
    virtual ~IChatProfiles() = default;
    virtual void showUserProfile(const std::shared_ptr<UserBaseModel>& user) = 0;
};

// The scene root's smiley-panel layer (above the popups, below the prompts); none
// before the root is on the stage.
class IChatSmileLayer {
public:
    virtual ~IChatSmileLayer() = default;
    virtual scene::Container* smileLayer() const = 0;
};

}  // namespace qx::chat
