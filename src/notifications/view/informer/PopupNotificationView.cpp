/*
 * Builds the lobby informer by handing its base two tabs, notifications first and private chat
 * second.
 */
#include "notifications/view/informer/PopupNotificationView.h"

namespace qx::notifications {

PopupNotificationView::PopupNotificationView(const theme::PopupEnvironment& environment)
    : BaseNotificationPopupView(environment, {NOTIFICATIONS_TAB, PRIVATE_CHAT_TAB}) {}

}  // namespace qx::notifications
