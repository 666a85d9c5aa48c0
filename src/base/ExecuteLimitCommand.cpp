/*
 * Turns failure reports into either another attempt, started inside the report itself, or the
 * command's completion.
 */
#include "base/ExecuteLimitCommand.h"

namespace qx {

void ExecuteLimitCommand::executeInternal() {
    throw Error("Override this method");
}

void ExecuteLimitCommand::dispatchFail(async::Error error) {
    if (isCancelled()) {
        limit_ = 0;
        attempts_ = 0;
        return;
    }
    ++attempts_;
    // With a limit of 3, failures one and two run again and the third completes with its own
    // error.
    if (attempts_ >= limit_) {
        AsyncCommand::dispatchComplete(false, {}, std::move(error));
        return;
    }
    executeInternal();
}

void ExecuteLimitCommand::dispatchRequestFailure(RequestFailure failure, async::Error error) {
    if (failure == RequestFailure::ConnectionError) {
        dispatchComplete(false, {}, std::move(error));
    } else {
        dispatchFail(std::move(error));
    }
}

void ExecuteLimitCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    if (success) {
        // With the limit at 0, a failure reported later can start no further attempt.
        limit_ = 0;
    }
    AsyncCommand::dispatchComplete(success, std::move(data), std::move(error));
}

}  // namespace qx
