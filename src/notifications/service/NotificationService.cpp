/*
 * Takes requests for notifications by kind name, builds them through registered factories and
 * keeps the shown ones in a list with the newest first. An add is either held or goes to creation,
 * where an existing notification may absorb it; otherwise the new one is shown at once or after
 * its preparation. One vector owns the notifications, while the shown and preparing lists hold
 * plain pointers into it, so an entry has to leave those lists before its memory goes. Callbacks
 * that may run later share a flag that the destructor clears.
 */
#include "notifications/service/NotificationService.h"

#include <algorithm>
#include <sstream>
#include <typeinfo>

#include "core/events/IQXEventDispatcher.h"
#include "notifications/model/NotificationEvent.h"
#include "platform/runtime/IRuntime.h"
#include "platform/ui/lists/ListCollection.h"

namespace qx::notifications {

namespace {

// Lists the type names of the values for the log, not their contents; an empty value is written as
// "null". The names are whatever the compiler's type_info gives.
std::string describe(const NotificationValues& values) {
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i ? ", " : "") << (values[i].has_value() ? values[i].type().name() : "null");
    }
    return out.str();
}

}  // namespace

NotificationService::NotificationService(Services services)
    : services_(std::move(services)), list_(ui::ListCollection::of<Notification*>({})) {}

// The rows went with the views before the queue goes at the end of the run.
NotificationService::~NotificationService() {
    *alive_ = false;
}

void NotificationService::registerKind(const std::string& name, Factory factory) {
    // Registering a name again replaces its factory.
    factories_[name] = std::move(factory);
}

std::size_t NotificationService::count() const {
    return list_->length();
}

Notification* NotificationService::notificationAt(std::size_t index) const {
    const auto* item = list_->itemAt(index).get<Notification*>();
    return item ? *item : nullptr;
}

// Finds the notification by address and returns -1 when it is not shown, which callers use as the
// test for being shown.
int NotificationService::shownIndex(const Notification& notification) const {
    const auto& shown = list_->vector<Notification*>();
    const auto it = std::find(shown.begin(), shown.end(), &notification);
    return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
}

void NotificationService::addNotification(const std::string& kind, NotificationValues values,
                                          bool prepareNeeded) {
    if (needDelaying_) {
        // Nothing is checked while holding: an unknown kind or wrong values are logged only when
        // the entry is released.
        delaying_.push_back({kind, std::move(values), prepareNeeded});
        return;
    }
    create(kind, values, prepareNeeded);
}

void NotificationService::create(const std::string& kind, const NotificationValues& values,
                                 bool prepareNeeded) {
    // Ten values still pass; eleven are logged and dropped.
    if (values.size() > MAX_VALUES) {
        services_.logger->error(
            "Unable to instantiate: {0}, unsupported number of constructor arguments, received: {1}", kind,
            describe(values));
        return;
    }
    const auto factory = factories_.find(kind);
    if (factory == factories_.end()) {
        services_.logger->error("unknown notification kind: {0}", kind);
        return;
    }
    // Walks a copy, because merging runs the notification's own code and moveToTop reorders the
    // list. The first shown notification of the kind that accepts the values ends the add, so no
    // second one is made.
    for (Notification* shown : std::vector<Notification*>(list_->vector<Notification*>())) {
        if (shown->kind() == kind && shown->merge(values)) {
            moveToTop(*shown);
            return;
        }
    }
    // One still in preparation can absorb the add too, but it has no place in the shown list yet,
    // so nothing is moved.
    for (Notification* waiting : preparing_) {
        if (waiting->kind() == kind && waiting->merge(values)) {
            return;
        }
    }
    std::unique_ptr<Notification> made;
    try {
        // A factory casts the values by position, so a wrong type surfaces here as bad_any_cast
        // and costs only this add. A factory may also return null to make nothing, which is not
        // logged.
        made = factory->second(values);
    } catch (const std::bad_any_cast&) {
        services_.logger->error("wrong constructor arguments of {0}: {1}", kind, describe(values));
        return;
    }
    if (!made) {
        return;
    }
    made->setUp(*this, services_.context, kind);
    // The reference stays valid when owned_ grows, since the vector moves only the owning pointers
    // and not the notifications.
    Notification& notification = *made;
    owned_.push_back(std::move(made));
    if (prepareNeeded) {
        services_.logger->debug("prepare notification: {0}, constructorArguments: {1}", kind,
                                describe(values));
        // Listed before preparation starts, so that an answer given from inside prepare already
        // finds it waiting. A failed preparation then leaves through the branch of
        // removeNotification that sends no event.
        preparing_.push_back(&notification);
        prepareAndAdd(notification);
    } else {
        showNotification(notification);
    }
}

void NotificationService::prepareAndAdd(Notification& notification) {
    services_.logger->debug("execute: {0}", notification.kind());
    notification.prepare([this, &notification, alive = alive_](bool status) {
        // The flag is a shared copy, so it can be read after the service has gone; the members may
        // be touched only while it is true.
        if (!*alive) {
            return;
        }
        services_.logger->debug("complete: {0}, status: {1}", notification.kind(), status);
        if (status) {
            showNotification(notification);
        } else {
            removeNotification(notification);
        }
    });
}

void NotificationService::moveToTop(Notification& notification) {
    const int index = shownIndex(notification);
    // Index 0 is already on top and -1 is not shown; neither sends an event. From [A, B, C],
    // moving C finds index 2 and gives [C, A, B].
    if (index <= 0) {
        return;
    }
    list_->removeItemAt(static_cast<std::size_t>(index));
    list_->addItemAt<Notification*>(0, &notification);
    dispatch(NotificationEvent::MOVE_NOTIFICATION_TO_UP, notification);
}

void NotificationService::showNotification(Notification& notification) {
    // Showing the same notification twice would put two rows for it in the list.
    if (shownIndex(notification) >= 0) {
        return;
    }
    // The list and the waiting entries are updated before the event, so its handlers see the
    // notification as shown.
    list_->addItemAt<Notification*>(0, &notification);
    preparing_.erase(std::remove(preparing_.begin(), preparing_.end(), &notification), preparing_.end());
    services_.logger->debug("showNotification, {0}", notification.kind());
    dispatch(NotificationEvent::ADDED_NEW_NOTIFICATION, notification);
    sound();
}

void NotificationService::sound() {
    if (soundedThisTurn_ || !services_.playSound) {
        return;
    }
    // Three notifications shown in one turn play one sound; the posted task then allows the next.
    // Without a runtime there is no later turn to wait for, so the flag is dropped at once.
    soundedThisTurn_ = true;
    services_.playSound(SOUND);
    if (const auto& runtime = services_.context.runtime) {
        runtime->post([this, alive = alive_] {
            if (*alive) {
                soundedThisTurn_ = false;
            }
        });
    } else {
        soundedThisTurn_ = false;
    }
}

void NotificationService::showDelayingNotifications() {
    // Entries are released in the order they were added, so the last one ends up on top. The
    // holding flag falls only after the loop: an add made meanwhile joins the end and is released
    // in its turn.
    while (!delaying_.empty()) {
        Held held = std::move(delaying_.front());
        delaying_.erase(delaying_.begin());
        create(held.kind, held.values, held.prepareNeeded);
    }
    needDelaying_ = false;
}

// Hands ownership to the caller, or returns null if the notification is not owned here, which
// dispose accepts.
std::unique_ptr<Notification> NotificationService::take(Notification& notification) {
    const auto it = std::find_if(owned_.begin(), owned_.end(),
                                 [&notification](const auto& owned) { return owned.get() == &notification; });
    if (it == owned_.end()) {
        return nullptr;
    }
    auto taken = std::move(*it);
    owned_.erase(it);
    return taken;
}

void NotificationService::dispose(std::unique_ptr<Notification> notification) {
    if (!notification) {
        return;
    }
    notification->dispose();
    // Freed on the next turn: the caller may be the notification's own handler.
    if (const auto& runtime = services_.context.runtime) {
        // The shared wrapper makes the lambda copyable, which one holding a unique_ptr would not
        // be.
        auto keep = std::make_shared<std::unique_ptr<Notification>>(std::move(notification));
        runtime->post([keep] { keep->reset(); });
    }
}

void NotificationService::removeNotification(Notification& notification) {
    const auto waiting = std::find(preparing_.begin(), preparing_.end(), &notification);
    if (waiting != preparing_.end()) {
        preparing_.erase(waiting);
        // Dropped before it was shown: nobody saw it, so no event.
        dispose(take(notification));
        return;
    }
    const int index = shownIndex(notification);
    if (index < 0) {
        return;
    }
    list_->removeItemAt(static_cast<std::size_t>(index));
    // Sent while the notification is still owned, and after it has left the list, so handlers get
    // a live object that is no longer shown.
    dispatch(NotificationEvent::REMOVE_NOTIFICATION, notification);
    dispose(take(notification));
}

// Shown notifications come before waiting ones, and null means no match. The service keeps
// ownership, so the pointer is good only until the notification is removed.
Notification* NotificationService::getNotification(const std::string& kind, const std::any& data) const {
    for (Notification* shown : list_->vector<Notification*>()) {
        if (shown->kind() == kind && shown->compareTo(data)) {
            return shown;
        }
    }
    for (Notification* waiting : preparing_) {
        if (waiting->kind() == kind && waiting->compareTo(data)) {
            return waiting;
        }
    }
    return nullptr;
}

void NotificationService::clear() {
    // The count is read afresh on each pass, so one shown by a handler during the clearing is
    // removed as well.
    while (count() > 0) {
        Notification* newest = notificationAt(0);
        list_->removeItemAt(0);
        dispatch(NotificationEvent::REMOVE_NOTIFICATION, *newest);
        dispose(take(*newest));
    }
    // The last player's preparations and held adds must not reach the next player.
    for (Notification* waiting : std::vector<Notification*>(preparing_)) {
        dispose(take(*waiting));
    }
    preparing_.clear();
    delaying_.clear();
    needDelaying_ = true;
}

void NotificationService::dispatch(const char* type, Notification& notification) {
    if (const auto& bus = services_.context.bus) {
        bus->dispatchEventClassWith<NotificationEvent>(type, NotificationEventData{&notification});
    }
}

}  // namespace qx::notifications
