/*
 * Ties the message button to the notification queue and the chat events. Incoming events do two
 * separate things: they set the page that the next tap will ask for, and they switch the badge
 * between the queue's count and the chat letter. The latest event wins in both. A tap sends the
 * remembered page along and doesn't clear it; viewing the chat messages or starting a new game
 * does.
 */
#include "notifications/view/messageButton/NotificationEnterViewMediator.h"

#include "chat/model/ChatEvent.h"
#include "chat/model/ChatMessageModel.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/events/QXEvent.h"
#include "notifications/model/NotificationEvent.h"
#include "notifications/service/NotificationService.h"
#include "table/model/events/TableEvents.h"

namespace qx::notifications {

NotificationEnterViewMediator::NotificationEnterViewMediator(inject::Injector& injector)
    : ViewMediator(injector), services_(injector.getInstance<NotificationViewServices>()) {}

void NotificationEnterViewMediator::initialize() {
    addViewListener(view(), NotificationEnterView::ON_NOTIFICATION_BUTTON_TRIGGERED, [this](events::Event&) {
        if (services_->bus) {
            services_->bus->dispatchEventClassWith<NotificationEvent>(
                NotificationEvent::SHOW_NOTIFICATION_POPUP, ShowNotificationPopupData{page_});
        }
    });
    addContextListener(NotificationEvent::ADDED_NEW_NOTIFICATION, [this](events::Event&) {
        page_ = InformerPage::NOTIFICATIONS;
        showCount();
    });
    // Only the number changes here; the remembered page stays.
    addContextListener(NotificationEvent::REMOVE_NOTIFICATION, [this](events::Event&) { showCount(); });
    addContextListener(chat::ChatEvent::ON_NEW_MESSAGE, [this](events::Event& e) { onNewMessage(e); });
    // A private message redirects the next tap but leaves the badge as it is.
    addContextListener(chat::ChatEvent::ON_NEW_PRIVATE_MESSAGE,
                       [this](events::Event&) { page_ = InformerPage::PRIVATE_CHAT; });
    addContextListener(chat::ChatEvent::CHAT_MESSAGES_VIEWED, [this](events::Event&) {
        page_.reset();
        // Drawing the count also takes the chat letter away.
        showCount();
    });
    addContextListener(std::string(table::GameEvent::INIT_NEW_GAME), [this](events::Event&) {
        page_.reset();
        showCount();
    });
    // Released only after the listeners above are registered, so that notifications announced
    // during the release are heard here.
    if (services_->queue) {
        services_->queue->showDelayingNotifications();
    }
    showCount();
}

// Without a queue the count is 0, which empties the badge.
void NotificationEnterViewMediator::showCount() {
    view().updateNotificationIcon(services_->queue ? static_cast<int>(services_->queue->count()) : 0);
}

void NotificationEnterViewMediator::onNewMessage(events::Event& event) {
    // While the table informer is open, a new message changes neither badge nor page.
    if (services_->isGameInformerShowing && services_->isGameInformerShowing()) {
        return;
    }
    const auto* qx = dynamic_cast<QXEvent*>(&event);
    const auto* message = qx ? qx->dataAs<chat::ChatMessagePtr>() : nullptr;
    // An event without a message yields an empty sender, which still counts as someone else's
    // unless the own id is empty too.
    const std::string sender = message && *message ? (*message)->senderId() : std::string();
    if (services_->ownGlobalUserId && sender == services_->ownGlobalUserId()) {
        return;
    }
    page_ = InformerPage::CHAT;
    view().updateChatMessage();
}

}  // namespace qx::notifications
