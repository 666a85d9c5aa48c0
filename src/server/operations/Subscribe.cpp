#include "server/operations/Subscribe.h"

#include <exception>

namespace qx::server {

void Subscribe::addResponder(std::shared_ptr<IResponder> responder) {
    if (!responder) {
        return;
    }
    results_.emplace_back([responder](const Result& value) { responder->resultHandler(value); });
    errors_.emplace_back([responder](const OperationError& error) { responder->errorHandler(error); });
}

void Subscribe::addResultHandler(ResultHandler handler) {
    if (handler) {
        results_.push_back(std::move(handler));
    }
}

void Subscribe::addErrorHandler(ErrorCallback handler) {
    if (handler) {
        errors_.push_back(std::move(handler));
    }
}

void Subscribe::execute() {
    if (executed_) {
        return;
    }
    executed_ = true;
    if (!host_.present() || host_.subscribeExecutor == nullptr) {
        onSubscribeError(
            OperationError(OperationError::NOT_CONNECTED, OperationError::SERVICE_NOT_CONNECTED));
        return;
    }
    host_.subscribeExecutor->executeSubscribe(shared_from_this());
}

void Subscribe::onSubscribeComplete() {
    if (settled_) {
        return;
    }
    settled_ = true;
    const auto self = shared_from_this();
    const Result topic(destination_);
    for (const auto& callback : results_) {
        guarded([&] { callback(topic); });
    }
}

void Subscribe::onSubscribeError(const OperationError& error) {
    if (settled_) {
        return;
    }
    settled_ = true;
    const auto self = shared_from_this();
    for (const auto& callback : errors_) {
        guarded([&] { callback(error); });
    }
}

void Subscribe::guarded(const std::function<void()>& call) {
    std::string what;
    try {
        call();
        return;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    if (host_.present() && host_.owner != nullptr) {
        host_.owner->onOperationCallbackFailed(destination_, what);
    }
}

}  // namespace qx::server
