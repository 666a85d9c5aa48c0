#include "notifications/service/push/PushNotificationsService.h"

namespace qx::notifications {

void PushNotificationsService::init() {
    auto command = std::make_unique<InitPushNotificationsCommand>(services_());
    auto* running = command.get();
    running_.push_back(std::move(command));
    // Freed on the next loop turn, never inside its own completion.
    running->registerCompleteCallback(
        [this, running, alive = std::weak_ptr<bool>(alive_)](const inject::CommandOutcome&) {
            runtime_.post([this, running, alive] {
                if (!alive.expired()) {
                    std::erase_if(running_, [running](const auto& c) { return c.get() == running; });
                }
            });
        });
    running->execute();
}

}  // namespace qx::notifications
