#include "server/RetryingRequestCommand.h"

#include <utility>

namespace qx::server {

std::shared_ptr<IResponder> RetryingRequestCommand::retryingResponder(
    std::function<void(const Result&)> onResult, std::function<void(const OperationError&)> onError,
    std::function<void()> onTimeOut, Failure failure) {
    return Responder::make(guarded(std::move(onResult)),
                           retryOnError<OperationError>(std::move(onError), failure),
                           retryOnTimeOut(std::move(onTimeOut), failure));
}

std::shared_ptr<IResponder> RetryingRequestCommand::guardedResponder(
    std::function<void(const Result&)> onResult, std::function<void(const OperationError&)> onError,
    std::function<void()> onTimeOut) {
    return Responder::make(guarded(std::move(onResult)), guarded(std::move(onError)),
                           guarded(std::move(onTimeOut)));
}

}  // namespace qx::server
