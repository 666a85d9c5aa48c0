/*
 * Takes the binding or unbinding of a topic from execute() to a single outcome. The subclass hands
 * it to its executor, which reports back through complete() or fail(); the first report wins and
 * runs the matching callbacks.
 */
#include "server/operations/TopicOperation.h"

#include "server/operations/GuardedCall.h"

namespace qx::server {

void TopicOperation::addResponder(std::shared_ptr<IResponder> responder) {
    if (!responder) {
        return;
    }
    results_.emplace_back([responder](const Result& value) { responder->resultHandler(value); });
    errors_.emplace_back([responder](const OperationError& error) { responder->errorHandler(error); });
}

void TopicOperation::addResultHandler(ResultHandler handler) {
    if (handler) {
        results_.push_back(std::move(handler));
    }
}

void TopicOperation::addErrorHandler(ErrorCallback handler) {
    if (handler) {
        errors_.push_back(std::move(handler));
    }
}

void TopicOperation::execute() {
    if (executed_) {
        return;
    }
    // Not reset on failure, so another try needs a new operation.
    executed_ = true;
    // The presence check comes first, because the raw executor pointers may not be used once the
    // provider is gone.
    if (!host_.present() || !handTo(host_)) {
        fail(OperationError(OperationError::NOT_CONNECTED, OperationError::SERVICE_NOT_CONNECTED));
    }
}

void TopicOperation::complete() {
    if (settled_) {
        return;
    }
    // Set before the callbacks, so an outcome reported from inside one is ignored.
    settled_ = true;
    // Kept alive through callbacks that may drop every other reference.
    const auto self = shared_from_this();
    const Result value(destination_);
    for (const auto& callback : results_) {
        callGuarded(host_, destination_, [&] { callback(value); });
    }
}

void TopicOperation::fail(const OperationError& error) {
    if (settled_) {
        return;
    }
    settled_ = true;
    const auto self = shared_from_this();
    for (const auto& callback : errors_) {
        callGuarded(host_, destination_, [&] { callback(error); });
    }
}

}  // namespace qx::server
