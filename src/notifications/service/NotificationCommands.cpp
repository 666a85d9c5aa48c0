/*
 * Empties the notification queue or adds the guest notice to it, and does nothing when the command
 * was built without a queue.
 */
#include "notifications/service/NotificationCommands.h"

#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/service/NotificationService.h"

namespace qx::notifications {

void ClearNotificationsCommand::execute() {
    if (queue_) {
        queue_->clear();
    }
}

void ShowGuestUserAuthNotificationCommand::execute() {
    if (queue_ && realm_ == GUEST && firstGameSession_) {
        queue_->addNotification(NotificationKind::SOCIAL_AUTH_GUEST);
    }
}

}  // namespace qx::notifications
