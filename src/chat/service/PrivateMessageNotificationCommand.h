/*
 * Declares a command whose execute() takes no arguments and works from its members: the event, the
 * user registry, the notices and the log.
 */
#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx {
class UserService;
}
namespace qx::events {
class Event;
}

namespace qx::chat {

class IPrivateMessageNotices;

// "on_new_private_message": an incoming message becomes the partner's notification.
class PrivateMessageNotificationCommand final : public inject::ICommand {
public:
    explicit PrivateMessageNotificationCommand(inject::Injector& injector);
    void execute() override;

private:
    logging::LoggerPtr log_;
    std::shared_ptr<UserService> users_;
    std::shared_ptr<IPrivateMessageNotices> notices_;
    // Held as a plain events::Event, so the message data is not visible in this type.
    std::shared_ptr<events::Event> event_;
};

}  // namespace qx::chat
