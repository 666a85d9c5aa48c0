/*
 * Fills the notifications page once with its services, the queued notifications and the empty
 * text, in that order, and from then on only refreshes the empty text when a notification is added
 * or removed.
 */
#include "notifications/view/page/NotificationsViewMediator.h"

#include "notifications/model/NotificationEvent.h"
#include "notifications/service/NotificationService.h"

namespace qx::notifications {

NotificationsViewMediator::NotificationsViewMediator(inject::Injector& injector)
    : ViewMediator(injector), services_(injector.getInstance<NotificationViewServices>()) {}

void NotificationsViewMediator::initialize() {
    view().setServices(services_);
    view().updateAll();
    if (services_->queue) {
        view().addAll(services_->queue->notifications());
    }
    refreshEmpty();
    addContextListener(NotificationEvent::ADDED_NEW_NOTIFICATION, [this](events::Event&) { refreshEmpty(); });
    addContextListener(NotificationEvent::REMOVE_NOTIFICATION, [this](events::Event&) { refreshEmpty(); });
}

void NotificationsViewMediator::refreshEmpty() {
    // With no phrase lookup set, the key itself is passed on as the text.
    view().refreshEmpty(services_->phrase ? services_->phrase(NotificationsView::EMPTY_KEY)
                                          : std::string(NotificationsView::EMPTY_KEY));
}

}  // namespace qx::notifications
