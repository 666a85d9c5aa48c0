#pragma once

#include <memory>

#include "platform/inject/Command.h"

namespace qx::inject {
class Injector;
class MediatorMap;
}  // namespace qx::inject

namespace qx::notifications {
class NotificationService;
}

namespace qx::app {

// The notification queue and its kinds, behind the neighbour interfaces of the users,
// the rewards, the chat and the market; the message button on the game screen and its
// mediator. Run by the service configuration, after the features it backs.
void mapNotificationsWiring(inject::Injector& injector);

// The logout's last step.
class ClearNotificationsCommand final : public inject::ICommand {
public:
    explicit ClearNotificationsCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<notifications::NotificationService> queue_;
};

// The start-up's guest notice.
class ShowGuestUserAuthNotificationCommand final : public inject::ICommand {
public:
    explicit ShowGuestUserAuthNotificationCommand(inject::Injector& injector);
    void execute() override;

private:
    inject::Injector& injector_;
};

}  // namespace qx::app
