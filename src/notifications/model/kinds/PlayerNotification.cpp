/*
 * Ties a notification to one player's avatar record: prepare() completes with the status the
 * record reports, each commit passes the user to the avatar again, and remove() ends the wait.
 */
#include "notifications/model/kinds/PlayerNotification.h"

#include "core/utils/StringUtil.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "users/profile/UserBaseModel.h"
#include "video/avatar/ExtendedAvatar.h"

namespace qx::notifications {

PlayerNotification::PlayerNotification(std::shared_ptr<UserBaseModel> user) : user_(std::move(user)) {}

void PlayerNotification::prepare(Completion handler) {
    Notification::prepare(std::move(handler));
    // The callback captures this, so remove() stops the avatar before the base takes the
    // notification away.
    avatar_.start(user_, [this](bool status) { prepareComplete(status); });
}

void PlayerNotification::onCommitData(INotificationRow& row, double width, double height) {
    if (avatar() && user_) {
        avatar()->updateUser(user_);
    }
    Notification::onCommitData(row, width, height);
}

void PlayerNotification::remove() {
    avatar_.stop();
    Notification::remove();
}

// A payload other than UserIdData gives a null id and so no match, as does a missing user.
bool PlayerNotification::compareTo(const std::any& data) const {
    const auto* id = std::any_cast<UserIdData>(&data);
    return id && user_ && id->globalUserId == user_->globalUserId();
}

std::string PlayerNotification::cutNickName() const {
    return user_ ? truncate(user_->nickName(), NICKNAME_CUT) : std::string();
}

std::string PlayerNotification::nickName() const {
    return user_ ? user_->nickName() : std::string();
}

void PlayerNotification::openProfile() const {
    if (const auto& actions = context().actions) {
        actions->showUserProfile(user_);
    }
}

}  // namespace qx::notifications
