#pragma once

#include <optional>
#include <string>

#include "core/events/DataEvent.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::notifications {

class Notification;

// The queue's and the message button's events on the application-wide dispatcher.
class NotificationEvent : public DataEvent {
public:
    using DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<NotificationEvent>(); }

    static constexpr const char* ADDED_NEW_NOTIFICATION = "added_new_notification";
    static constexpr const char* REMOVE_NOTIFICATION = "remove_notification";
    static constexpr const char* MOVE_NOTIFICATION_TO_UP = "move_notification_to_up";
    static constexpr const char* SHOW_NOTIFICATION_POPUP = "show_notification_popup";
};

// The data of the three queue events: the notification concerned (alive during the dispatch).
struct NotificationEventData {
    Notification* notification = nullptr;
};

// The data of "show_notification_popup" is the game screen's own record, so the
// screen's mediator reads what the button sends.
using ShowNotificationPopupData = table::scene::ShowNotificationPopupData;

// The informer page types, used as tab types, opening pages and marker keys.
struct InformerPage {
    static constexpr const char* NOTIFICATIONS = "notifications.caption";
    static constexpr const char* CHAT = "chat.caption";
    static constexpr const char* REPORTS = "reports.caption";
    static constexpr const char* PRIVATE_CHAT = "privatechat.caption";
};

}  // namespace qx::notifications
