#include "users/UserCommand.h"

namespace qx {

UserCommand::UserCommand(inject::Injector& injector)
    : log_(injector.getInstance<logging::ILogger>()), event_(injector.tryGetInstance<events::Event>()) {}

std::shared_ptr<server::IResponder> UserCommand::responder(
    std::function<void(const server::Result&)> onResult,
    std::function<void(const server::OperationError&)> onError, std::function<void()> onTimeOut,
    bool connectionEndsAtOnce) {
    return server::Responder::make(
        guarded([onResult](const server::Result& r) { onResult(r); }),
        guarded([this, onError, connectionEndsAtOnce](const server::OperationError& e) {
            onError(e);
            dispatchRequestFailure(errorFailure(connectionEndsAtOnce && e.isConnectionError()),
                                   std::make_exception_ptr(e));
        }),
        guarded([this, onTimeOut] {
            onTimeOut();
            dispatchRequestFailure(RequestFailure::TimeOut);
        }));
}

}  // namespace qx
