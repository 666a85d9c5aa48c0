/*
 * Gives user commands their logger, the event that started them if the injector has one, and
 * responders with retry behaviour. Reply errors are always requested for onError; only the
 * handling of connection errors is left to the caller.
 */
#include "users/UserCommand.h"

#include <utility>

namespace qx {

UserCommand::UserCommand(inject::Injector& injector)
    : RetryingRequestCommand(injector),
      log_(injector.getInstance<logging::ILogger>()),
      event_(injector.tryGetInstance<events::Event>()) {}

std::shared_ptr<server::IResponder> UserCommand::responder(
    std::function<void(const server::Result&)> onResult,
    std::function<void(const server::OperationError&)> onError, std::function<void()> onTimeOut,
    bool connectionEndsAtOnce) {
    return retryingResponder(std::move(onResult), std::move(onError), std::move(onTimeOut),
                             {.connectionEndsAtOnce = connectionEndsAtOnce, .withReplyError = true});
}

}  // namespace qx
