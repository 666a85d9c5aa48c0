/*
 * Brings an asynchronous command to its single end, completed or cancelled, and then reports it
 * through onFinished_.
 */
#include "platform/inject/Command.h"

namespace qx::inject {

AsyncCommand::AsyncCommand() : alive_(std::make_shared<bool>(true)) {}

AsyncCommand::~AsyncCommand() = default;

void AsyncCommand::registerCompleteCallback(CompleteCallback callback) {
    if (callback) {
        callbacks_.push_back(std::move(callback));
    }
}

void AsyncCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    if (!isRunning()) {
        return;
    }
    // Set before the callbacks run: isRunning() is now false, so a callback that completes or
    // cancels the command again changes nothing.
    outcome_ = CommandOutcome{success, std::move(data), std::move(error)};
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    const CommandOutcome outcome = *outcome_;
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
        (*it)(outcome);
    }
    finished();
}

void AsyncCommand::cancel() {
    if (!isRunning()) {
        return;
    }
    cancelled_ = true;
    callbacks_.clear();
    finished();
}

void AsyncCommand::finished() {
    // Taken out before the call, so the handler runs at most once.
    if (auto onFinished = std::move(onFinished_)) {
        onFinished_ = nullptr;
        onFinished();
    }
}

}  // namespace qx::inject
