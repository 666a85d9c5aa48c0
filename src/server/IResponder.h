/*
 * Defines how the outcome of a server call is delivered, as a result, an error or a timeout, and a
 * ready-made implementation that forwards each outcome to a std::function. The sender needs to
 * know only the interface, so wrappers can stand between it and the final callbacks.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "server/OperationError.h"
#include "server/Result.h"

namespace qx::server {

// The callbacks of one server call; exactly one of them runs per request.
class IResponder {
public:
    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~IResponder() = default;
    virtual void resultHandler(const Result& data) = 0;
    virtual void errorHandler(const OperationError& error) = 0;
    virtual void timeOutHandler() = 0;
};

// A responder made of three callbacks; a missing one does nothing.
class Responder final : public IResponder {
public:
    // Takes the callbacks by value and moves them in, so whatever they capture lives at least as
    // long as the responder.
    Responder(std::function<void(const Result&)> onResult,
              std::function<void(const OperationError&)> onError = {}, std::function<void()> onTimeOut = {})
        : onResult_(std::move(onResult)), onError_(std::move(onError)), onTimeOut_(std::move(onTimeOut)) {}

    // With only onResult given, errors and timeouts pass without a trace; a caller that must react
    // to them has to supply the other two.
    static std::shared_ptr<Responder> make(std::function<void(const Result&)> onResult,
                                           std::function<void(const OperationError&)> onError = {},
                                           std::function<void()> onTimeOut = {}) {
        return std::make_shared<Responder>(std::move(onResult), std::move(onError), std::move(onTimeOut));
    }

    void resultHandler(const Result& data) override {
        // Calling an empty std::function throws std::bad_function_call, hence the test here and in
        // the two handlers below.
        if (onResult_) {
            onResult_(data);
        }
    }
    void errorHandler(const OperationError& error) override {
        if (onError_) {
            onError_(error);
        }
    }
    void timeOutHandler() override {
        if (onTimeOut_) {
            onTimeOut_();
        }
    }

private:
    std::function<void(const Result&)> onResult_;
    std::function<void(const OperationError&)> onError_;
    std::function<void()> onTimeOut_;
};

}  // namespace qx::server
