/*
 * Runs a standing subscription: pushes enter through onResult() of the base, which applies the
 * processor and then calls the handlers kept here in the order they were added. Unlike a request,
 * a listener has no executing state and takes push after push until it is disposed. Plain handlers
 * and responders share one list, errors go to the provider alone, and destroy() tells the provider
 * without disposing anything itself.
 */
#include "server/operations/Listener.h"

#include <algorithm>

#include "core/errors/Error.h"
#include "core/utils/StringUtil.h"

namespace qx::server {

std::string Listener::correlationIdFor(std::int32_t key, const std::string& topic) {
    std::string id = "listener." + std::to_string(key);
    if (StringUtil::isTextValid(topic)) {
        id += "." + topic;
    }
    return id;
}

Listener::Listener(runtime::IRuntime& runtime, OperationHost host, std::string correlationID)
    : Operation(runtime, std::move(host), std::move(correlationID)) {}

void Listener::execute() {
    if (isDisposed()) {
        return;
    }
    // Without a whole second of delay the hand-over happens inside this call.
    afterDelay([this] { handToExecutor(); });
}

void Listener::addResponder(std::shared_ptr<IResponder> responder) {
    if (!responder || isDisposed()) {
        return;
    }
    for (const auto& entry : handlers_) {
        if (entry.responder == responder) {
            return;
        }
    }
    IResponder* target = responder.get();
    // The raw pointer is taken before the move. It stays valid because the same entry, also when
    // copied for a push, holds the shared pointer.
    handlers_.push_back({ResultHandler([target](const Result& value) { target->resultHandler(value); }),
                         std::move(responder)});
}

void Listener::removeResponder(const std::shared_ptr<IResponder>& responder) {
    // Plain handlers carry a null responder, so without the null check a call with nullptr would
    // erase them all.
    std::erase_if(handlers_, [&](const Entry& entry) { return responder && entry.responder == responder; });
}

void Listener::addResultHandler(ResultHandler handler) {
    if (!handler || isDisposed()) {
        return;
    }
    for (const auto& entry : handlers_) {
        if (entry.handler == handler) {
            return;
        }
    }
    handlers_.push_back({std::move(handler), nullptr});
}

void Listener::removeResultHandler(const ResultHandler& handler) {
    std::erase_if(handlers_,
                  [&](const Entry& entry) { return !entry.responder && entry.handler == handler; });
}

void Listener::setResultClassType(const ResultType& type) {
    // Compared by address: the same type object may be set again, another one throws.
    if (resultType_ != nullptr && resultType_ != &type) {
        throw Error("Result class type already added");
    }
    resultType_ = &type;
}

void Listener::setResultProcessor(std::shared_ptr<IResultProcessor> processor) {
    // Once a processor is set, nullptr throws too, so it cannot be taken away this way.
    if (processor_ && processor_ != processor) {
        throw Error("Result processor already added");
    }
    processor_ = std::move(processor);
}

void Listener::destroy() {
    if (isDisposed()) {
        return;
    }
    if (auto* o = owner()) {
        o->onOperationDestroy(*this);
    }
}

void Listener::runResultCallbacks(const Result& value) {
    // A copy: handlers may add or remove handlers, or destroy the listener.
    const auto entries = handlers_;
    for (const auto& entry : entries) {
        if (isDisposed()) {
            break;
        }
        guarded([&] { entry.handler(value); });
    }
}

void Listener::onError(const OperationError& error) {
    if (isDisposed()) {
        return;
    }
    if (auto* o = owner()) {
        o->onListenerFailed(*this, error);
    }
}

void Listener::dispose() {
    if (isDisposed()) {
        return;
    }
    handlers_.clear();
    // Comes last, since stopping the delay may drop the last reference to this listener.
    Operation::dispose();
}

}  // namespace qx::server
