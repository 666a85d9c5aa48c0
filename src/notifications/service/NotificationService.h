#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "notifications/model/Notification.h"
#include "platform/ui/UiFwd.h"

namespace qx::notifications {

// The one queue of in-app notifications. Adds are held until the first message
// button comes on stage (and again after clear); a kind that accepts an add merges
// it; a prepared kind shows once its preparation succeeded; the rest show at once,
// newest at index 0 of the shown list that the page binds to.
//
// Kinds are made by name: one factory per name, fed the positional values that merge
// of an existing notification of that kind is offered too.
//
// Disposal of a removed notification is at once; its memory goes on the next turn of
// the loop, so a notification may remove itself from inside its own button, tap or
// swipe handler.
class NotificationService {
public:
    using Factory = std::function<std::unique_ptr<Notification>(const NotificationValues& values)>;
    // The largest number of constructor values a kind can take.
    static constexpr std::size_t MAX_VALUES = 10;
    static constexpr const char* SOUND = "Sound_Notification";

    struct Services {
        NotificationContext context;
        // "Sound_Notification": no loop, no second copy, no restart.
        std::function<void(const std::string& name)> playSound;
        logging::LoggerPtr logger;
    };

    explicit NotificationService(Services services);
    ~NotificationService();
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    void registerKind(const std::string& name, Factory factory);
    bool hasKind(const std::string& name) const { return factories_.count(name) != 0; }

    void addNotification(const std::string& kind, NotificationValues values = {}, bool prepareNeeded = false);
    void showNotification(Notification& notification);
    void showDelayingNotifications();
    void removeNotification(Notification& notification);
    Notification* getNotification(const std::string& kind, const std::any& data) const;
    void clear();

    // The shown list (items: Notification*), newest first.
    const std::shared_ptr<ui::ListCollection>& notifications() const { return list_; }
    std::size_t count() const;
    Notification* notificationAt(std::size_t index) const;
    std::size_t preparingCount() const { return preparing_.size(); }
    std::size_t delayingCount() const { return delaying_.size(); }
    bool isHolding() const { return needDelaying_; }
    const NotificationContext& context() const { return services_.context; }

private:
    struct Held {
        std::string kind;
        NotificationValues values;
        bool prepareNeeded = false;
    };

    void create(const std::string& kind, const NotificationValues& values, bool prepareNeeded);
    void prepareAndAdd(Notification& notification);
    void moveToTop(Notification& notification);
    int shownIndex(const Notification& notification) const;
    std::unique_ptr<Notification> take(Notification& notification);
    void dispose(std::unique_ptr<Notification> notification);
    void dispatch(const char* type, Notification& notification);
    void sound();

    Services services_;
    std::map<std::string, Factory> factories_;
    std::shared_ptr<ui::ListCollection> list_;
    std::vector<std::unique_ptr<Notification>> owned_;
    std::vector<Notification*> preparing_;
    std::vector<Held> delaying_;
    bool needDelaying_ = true;
    // One sound per turn of the loop: a burst of notifications sounds once.
    bool soundedThisTurn_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::notifications
