/*
 * Gives the table informer its four tabs and one remembered page shared by the whole process.
 */
#include "notifications/view/informer/PopupOnGameInformerView.h"

namespace qx::notifications {

// Empty until a caller assigns through the returned reference.
std::optional<std::string>& PopupOnGameInformerView::lastOpenPage() {
    static std::optional<std::string> page;
    return page;
}

PopupOnGameInformerView::PopupOnGameInformerView(const theme::PopupEnvironment& environment)
    : BaseNotificationPopupView(environment, {NOTIFICATIONS_TAB, CHAT_TAB, REPORTS_TAB, PRIVATE_CHAT_TAB}) {}

}  // namespace qx::notifications
