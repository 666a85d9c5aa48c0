/*
 * Builds the responders for a command's attempts in two layers. The inner one drops callbacks once
 * the command has ended and may count failures as attempts; the outer one, present when a
 * ReplyHold is mapped, delays them.
 */
#include "server/RetryingRequestCommand.h"

#include <utility>

#include "platform/inject/Injector.h"
#include "server/ReplyHold.h"

namespace qx::server {

RetryingRequestCommand::RetryingRequestCommand() = default;

// Without a mapped ReplyHold, hold_ stays null and held() returns responders unchanged.
RetryingRequestCommand::RetryingRequestCommand(inject::Injector& injector)
    : hold_(injector.tryGetInstance<ReplyHold>()) {}

RetryingRequestCommand::~RetryingRequestCommand() = default;

std::shared_ptr<IResponder> RetryingRequestCommand::held(std::shared_ptr<IResponder> responder) const {
    return hold_ ? hold_->hold(std::move(responder)) : responder;
}

std::shared_ptr<IResponder> RetryingRequestCommand::retryingResponder(
    std::function<void(const Result&)> onResult, std::function<void(const OperationError&)> onError,
    std::function<void()> onTimeOut, Failure failure) {
    // The guards sit inside the hold, so whether the command has ended is checked when a callback
    // is released, not when the reply came in.
    return held(Responder::make(guarded(std::move(onResult)),
                                retryOnError<OperationError>(std::move(onError), failure),
                                retryOnTimeOut(std::move(onTimeOut), failure)));
}

std::shared_ptr<IResponder> RetryingRequestCommand::guardedResponder(
    std::function<void(const Result&)> onResult, std::function<void(const OperationError&)> onError,
    std::function<void()> onTimeOut) {
    // Errors and timeouts are guarded but not wrapped for retry, so nothing goes out again unless
    // a callback asks for it.
    return held(Responder::make(guarded(std::move(onResult)), guarded(std::move(onError)),
                                guarded(std::move(onTimeOut))));
}

}  // namespace qx::server
