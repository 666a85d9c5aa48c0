#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qx::notifications {

class NotificationService;

// The logout's last step: empties the queue, which holds adds again.
class ClearNotificationsCommand {
public:
    explicit ClearNotificationsCommand(std::shared_ptr<NotificationService> queue)
        : queue_(std::move(queue)) {}
    void execute();

private:
    std::shared_ptr<NotificationService> queue_;
};

// After a successful start-up: the guest notice for a guest whose server user was
// made in this start-up.
class ShowGuestUserAuthNotificationCommand {
public:
    static constexpr const char* GUEST = "GUEST";
    ShowGuestUserAuthNotificationCommand(std::shared_ptr<NotificationService> queue, std::string realm,
                                         bool firstGameSession)
        : queue_(std::move(queue)), realm_(std::move(realm)), firstGameSession_(firstGameSession) {}
    void execute();

private:
    std::shared_ptr<NotificationService> queue_;
    std::string realm_;
    bool firstGameSession_;
};

}  // namespace qx::notifications
