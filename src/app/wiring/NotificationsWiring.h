#pragma once

#include <memory>

#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx::notifications {
class NotificationService;
}

namespace qx::app {

// The notifications feature; its queue behind the neighbour interfaces of the users, the
// rewards, the chat, the market and the tourneys; the message button of the lobby's top
// bar and of the game screen; the screen's turns for the rows. Run by the service
// configuration, after the features it backs.
void mapNotificationsWiring(inject::Injector& injector);

// The logout's last step: the queue empties.
class LogoutQueueStep final : public inject::ICommand {
public:
    explicit LogoutQueueStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<notifications::NotificationService> queue_;
};

// The start-up's step that adds the guest notice.
class GuestNoticeStep final : public inject::ICommand {
public:
    explicit GuestNoticeStep(inject::Injector& injector);
    void execute() override;

private:
    inject::Injector& injector_;
};

}  // namespace qx::app
