/*
 * Builds the notifications that concern one other player: a friendship request, its confirmation,
 * a private message, a received respect and two social profile notices. registerPlayerKinds hands
 * the queue a factory for each kind, which unpacks the queued values by position and constructs
 * the object. PlayerNotification supplies the avatar, the nickname and the way to the profile,
 * while the classes here add texts, touch handling and buttons in draw(). Private messages and
 * respects can also take in a later notification from the same player through merge(), which
 * raises a counter.
 */
#include <any>
#include <memory>

#include "core/utils/StringUtil.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/model/kinds/PlayerNotification.h"
#include "notifications/service/NotificationService.h"
#include "rewards/model/respects/RespectRecords.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserBaseModel.h"

namespace qx::notifications {

namespace {

using UserPtr = std::shared_ptr<UserBaseModel>;
using FriendPtr = std::shared_ptr<UserFriendModel>;

// Carries the friend entry and sends the accept or the decline for it. declined_ is shared by the
// cancel button and hiden(), so one notification sends at most one decline.
class NotificationAskOurFriendship final : public PlayerNotification {
public:
    // The base is initialised before entry_, so entry->userModel() is read while entry still holds
    // its pointer. After the move entry is empty.
    explicit NotificationAskOurFriendship(FriendPtr entry)
        : PlayerNotification(entry ? entry->userModel() : nullptr), entry_(std::move(entry)) {}
    void draw() override {
        Notification::draw();
        addAvatar(user(), [this] { openProfile(); });
        addCaptionTag("notifications.askForFriendship.caption");
        addDescriptionTag("notifications.askForFriendship.description", nickName());
        addYesNoButtons();
        // Both listener ids are kept because remove() needs them to unhook exactly these two.
        ok_ = addEventListener(ON_BUTTON_OK_TRIGGERED, [this](events::Event&) {
            if (const auto& actions = context().actions) {
                actions->acceptFriendship(entry_);
            }
        });
        cancel_ = addEventListener(ON_BUTTON_CANCEL_TRIGGERED, [this](events::Event&) { decline(); });
    }
    void hiden() override {
        // The decline goes out after the notification left the queue.
        auto actions = context().actions;
        // Actions, id and the first flag are held in locals, so no member is read once the base
        // call has returned.
        const std::string id = entry_ ? entry_->globalUserId() : std::string();
        const bool first = !declined_;
        // Set ahead of the base call, so a cancel that arrives during it returns without a second
        // decline.
        declined_ = true;
        Notification::hiden();
        if (first && actions) {
            actions->declineFriendship(id);
        }
    }
    void remove() override {
        removeEventListener(ON_BUTTON_OK_TRIGGERED, ok_);
        removeEventListener(ON_BUTTON_CANCEL_TRIGGERED, cancel_);
        PlayerNotification::remove();
    }

private:
    void decline() {
        if (declined_) {
            return;
        }
        // Set before calling out, so that hiding the notification from within the call does not
        // send the decline again.
        declined_ = true;
        if (const auto& actions = context().actions) {
            actions->declineFriendship(entry_ ? entry_->globalUserId() : std::string());
        }
    }

    FriendPtr entry_;
    events::ListenerId ok_ = 0, cancel_ = 0;
    bool declined_ = false;
};

class NotificationApplicationConfirmed final : public PlayerNotification {
public:
    // Takes just the user out of the entry; the entry itself is not kept, since nothing here
    // answers it.
    explicit NotificationApplicationConfirmed(const FriendPtr& entry)
        : PlayerNotification(entry ? entry->userModel() : nullptr) {}
    void draw() override {
        Notification::draw();
        addAvatar(user(), [this] { openProfile(); });
        addCaptionTag("notifications.applicationConfirmedFriend.caption");
        addDescriptionTag("notifications.applicationConfirmedFriend.description", nickName());
    }
};

// Counts the messages of one partner. The count starts at 1 for the message that created the
// notification, so after two merges the caption gets 3.
class NotificationPrivateMessage final : public PlayerNotification {
public:
    explicit NotificationPrivateMessage(UserPtr partner) : PlayerNotification(std::move(partner)) {}
    void draw() override {
        Notification::draw();
        addAvatar(user());
        addTouchHandler([this] { onTap(); }, true);
        addCaptionTag("notifications.privateMessage.caption", count_);
        addDescriptionTag("notifications.privateMessage.description", cutNickName());
    }
    // The pointer form of any_cast yields null when the value holds another type, so a foreign
    // payload ends in false and not in an exception. Partners are compared by global id, because
    // two model objects may stand for the same player.
    bool merge(const NotificationValues& values) override {
        const auto* partner = values.empty() ? nullptr : std::any_cast<UserPtr>(&values[0]);
        if (!partner || !*partner || !user() || (*partner)->globalUserId() != user()->globalUserId()) {
            return false;
        }
        ++count_;
        // Before drawing there is no caption to refresh; draw() reads the raised count_ itself.
        if (rendered()) {
            addCaptionTag("notifications.privateMessage.caption", count_);
        }
        return true;
    }
    int count() const { return count_; }

private:
    void onTap() {
        // Removed first; the chat opens after, from values kept here.
        auto actions = context().actions;
        // This copies the shared pointer, where user() returns a reference to the member, and so
        // keeps the partner alive across remove().
        auto partner = user();
        remove();
        if (actions) {
            actions->openPrivateChat(partner);
        }
    }
    int count_ = 1;
};

class NotificationRespectReceived final : public PlayerNotification {
public:
    NotificationRespectReceived(UserPtr sender, rewards::GameRespectsContract record)
        : PlayerNotification(std::move(sender)), record_(std::move(record)) {}
    void draw() override {
        Notification::draw();
        addAvatar(user(), [this] { openAndRemove(); });
        addCaptionTag("notifications.respectReceived.caption", amount_);
        addDescriptionTag("notifications.respectReceived.description", cutNickName(), 5);
    }
    // The respect record is the second value, hence the size check before values[1] is touched.
    // Senders are matched by the ids in the records; the new record raises the amount and the
    // first one stays stored.
    bool merge(const NotificationValues& values) override {
        const auto* record =
            values.size() < 2 ? nullptr : std::any_cast<rewards::GameRespectsContract>(&values[1]);
        if (!record || record->senderId != record_.senderId) {
            return false;
        }
        ++amount_;
        if (rendered()) {
            addCaptionTag("notifications.respectReceived.caption", amount_);
        }
        return true;
    }

private:
    // The order is the reverse of a private message's: openProfile() reads the context and the
    // user from this object, so it runs before remove().
    void openAndRemove() {
        openProfile();
        remove();
    }
    rewards::GameRespectsContract record_;
    int amount_ = 1;
};

// Opened another player's social profile, or someone opened the player's.
class NotificationOnOpenUserSocial final : public PlayerNotification {
public:
    explicit NotificationOnOpenUserSocial(UserPtr user) : PlayerNotification(std::move(user)) {}
    void draw() override {
        Notification::draw();
        addAvatar(user(), [this] {
            openProfile();
            remove();
        });
        addCaptionTag("notifications.openedUserSocial.caption", cutNickName());
        addDescriptionTag("notifications.openedUserSocial.description", 4);
    }
    // Replaces the base's match by user id: no data matches this kind, not even the id of its own
    // player.
    bool compareTo(const std::any&) const override { return false; }
};

class NotificationOurSocialProfileUnlocked final : public PlayerNotification {
public:
    explicit NotificationOurSocialProfileUnlocked(UserPtr user) : PlayerNotification(std::move(user)) {}
    void draw() override {
        Notification::draw();
        addAvatar(user(), [this] {
            openProfile();
            remove();
        });
        addCaptionTag("notifications.openedApplicationUserSocial.caption");
        addDescriptionTag("notifications.openedApplicationUserSocial.description", cutNickName(), 4);
    }
    bool compareTo(const std::any&) const override { return false; }
};

}  // namespace

// The positions and types are a contract with whoever queues a notification: the user or friend
// entry comes first, and a respect has its record second. The merge() methods read the same
// positions, so both places have to change together.
void registerPlayerKinds(NotificationService& queue) {
    queue.registerKind(NotificationKind::ASK_OUR_FRIENDSHIP, [](const NotificationValues& v) {
        return std::make_unique<NotificationAskOurFriendship>(valueAt<FriendPtr>(v, 0));
    });
    queue.registerKind(NotificationKind::APPLICATION_CONFIRMED, [](const NotificationValues& v) {
        return std::make_unique<NotificationApplicationConfirmed>(valueAt<FriendPtr>(v, 0));
    });
    queue.registerKind(NotificationKind::PRIVATE_MESSAGE, [](const NotificationValues& v) {
        return std::make_unique<NotificationPrivateMessage>(valueAt<UserPtr>(v, 0));
    });
    queue.registerKind(NotificationKind::RESPECT_RECEIVED, [](const NotificationValues& v) {
        return std::make_unique<NotificationRespectReceived>(valueAt<UserPtr>(v, 0),
                                                             valueAt<rewards::GameRespectsContract>(v, 1));
    });
    queue.registerKind(NotificationKind::ON_OPEN_USER_SOCIAL, [](const NotificationValues& v) {
        return std::make_unique<NotificationOnOpenUserSocial>(valueAt<UserPtr>(v, 0));
    });
    queue.registerKind(NotificationKind::OUR_SOCIAL_PROFILE_UNLOCKED, [](const NotificationValues& v) {
        return std::make_unique<NotificationOurSocialProfileUnlocked>(valueAt<UserPtr>(v, 0));
    });
}

}  // namespace qx::notifications
