#pragma once

#include <functional>
#include <memory>

#include "base/RetryingCommand.h"
#include "server/IResponder.h"

namespace qx::inject {
class Injector;
}

namespace qx::server {

class ReplyHold;

// A retrying command whose attempts each send one server request. Made under an injector
// that maps a ReplyHold, its responders wait for that hold to open.
class RetryingRequestCommand : public RetryingCommand {
public:
    RetryingRequestCommand();
    explicit RetryingRequestCommand(inject::Injector& injector);
    ~RetryingRequestCommand() override;

    // The responder of one attempt: onResult decides (dispatchComplete, or dispatchFail
    // for a reply that is no use); onError and onTimeOut tell why before the attempt is
    // counted as failure says. None of them runs once the command has ended.
    std::shared_ptr<IResponder> retryingResponder(std::function<void(const Result&)> onResult,
                                                  std::function<void(const OperationError&)> onError,
                                                  std::function<void()> onTimeOut, Failure failure = {});
    // A responder whose callbacks decide alone what a failure does (for a request that must
    // not go out twice); like the one above, none of them runs once the command has ended.
    std::shared_ptr<IResponder> guardedResponder(std::function<void(const Result&)> onResult,
                                                 std::function<void(const OperationError&)> onError,
                                                 std::function<void()> onTimeOut);

private:
    std::shared_ptr<IResponder> held(std::shared_ptr<IResponder> responder) const;

    std::shared_ptr<ReplyHold> hold_;
};

}  // namespace qx::server
