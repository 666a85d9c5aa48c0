/*
 * Gives commands their user and a responder that turns server failures into the command's own end.
 */
#include "users/profile/UserCommand.h"

#include "users/profile/UserBaseModel.h"

namespace qx {

UserCommand::UserCommand(inject::Injector& injector)
    : injector_(injector),
      log_(injector.getInstance<logging::ILogger>()),
      event_(injector.tryGetInstance<events::Event>()) {}

// An event payload wins even when it holds a null pointer; the injector is asked only when there
// is no such payload.
std::shared_ptr<UserBaseModel> UserCommand::userFromEventOrPayload() const {
    if (const auto* user = eventData<std::shared_ptr<UserBaseModel>>()) {
        return *user;
    }
    return injector_.tryGetInstance<UserBaseModel>();
}

// Success runs onResult and nothing else, so that callback has to complete the command itself.
std::shared_ptr<server::IResponder> UserCommand::responder(
    std::function<void(const server::Result&)> onResult,
    std::function<void(const server::OperationError&)> onError, std::function<void()> onTimeOut,
    bool connectionEndsAtOnce) {
    return server::Responder::make(
        guarded([onResult](const server::Result& r) { onResult(r); }),
        guarded([this, onError, connectionEndsAtOnce](const server::OperationError& e) {
            onError(e);
            // With the flag set, a connection error completes the command unsuccessfully instead
            // of failing it; either way the error is passed along.
            if (connectionEndsAtOnce && e.isConnectionError()) {
                dispatchComplete(false, {}, std::make_exception_ptr(e));
            } else {
                dispatchFail(std::make_exception_ptr(e));
            }
        }),
        guarded([this, onTimeOut] {
            onTimeOut();
            dispatchFail();
        }));
}

}  // namespace qx
