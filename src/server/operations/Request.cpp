/*
 * Carries a request from execute() to its outcome. After the delay, send() starts the time-out and
 * hands the request to the provider's executor. A reply then enters through onResult() of the
 * base, a failure through onError() and an expired timer through onTimeOutTick(). Each path clears
 * the executing flag and the timer, reports to the owner before and after, and runs its own
 * callbacks from a copy of their list. Disposal in the middle stops the remaining callbacks and
 * the closing report.
 */
#include "server/operations/Request.h"

#include <cmath>

#include "core/errors/Error.h"

namespace qx::server {

Request::Request(runtime::IRuntime& runtime, OperationHost host, std::string correlationID,
                 std::string destination, SendHeaders headers, nlohmann::json message)
    : Operation(runtime, std::move(host), std::move(correlationID)),
      destination_(std::move(destination)),
      headers_(std::make_unique<SendHeaders>(std::move(headers))),
      message_(std::move(message)) {}

void Request::addResponder(std::shared_ptr<IResponder> responder) {
    if (!responder || isDisposed()) {
        return;
    }
    // Each lambda shares ownership of the responder. Duplicates are not looked for, so one added
    // twice is called twice.
    results_.emplace_back([responder](const Result& value) { responder->resultHandler(value); });
    errors_.emplace_back([responder](const OperationError& error) { responder->errorHandler(error); });
    timeOuts_.emplace_back([responder] { responder->timeOutHandler(); });
}

void Request::addResultHandler(ResultHandler handler) {
    if (handler && !isDisposed()) {
        results_.push_back(std::move(handler));
    }
}

void Request::addErrorHandler(ErrorCallback handler) {
    if (handler && !isDisposed()) {
        errors_.push_back(std::move(handler));
    }
}

void Request::addTimeOutHandler(TimeOutCallback handler) {
    if (handler && !isDisposed()) {
        timeOuts_.push_back(std::move(handler));
    }
}

void Request::execute() {
    if (isDisposed()) {
        return;
    }
    if (executing_) {
        throw Error("Request already execute");
    }
    // Set before the delay starts, so a second execute() during the wait throws as well.
    executing_ = true;
    afterDelay([this] { send(); });
}

void Request::send() {
    // Whole seconds only: 5.9 becomes 5 and waits 5000 ms, while 0.5, a negative, an infinite or a
    // NaN value starts no timer.
    const double ticks = std::isfinite(timeOut_) ? std::floor(timeOut_) : 0;
    if (ticks > 0) {
        // Weak, so that a pending time-out does not keep the request alive.
        std::weak_ptr<Operation> weak = weak_from_this();
        timeOutTimer_ = runtime::ScopedTimer(
            runtime_, runtime_.setTimeout(static_cast<std::int64_t>(ticks) * 1000, [weak] {
                if (auto self = std::static_pointer_cast<Request>(weak.lock())) {
                    self->onTimeOutTick();
                }
            }));
    }
    // Follows the timer, because the hand-over can fail at once and onError() must then find the
    // timer to clear it.
    handToExecutor();
}

// Called before the processor runs, so a reply whose processing fails has already ended the
// time-out.
void Request::beginResult() {
    executing_ = false;
    timeOutTimer_.clear();
}

void Request::runResultCallbacks(const Result& value) {
    // A callback may dispose the request, which clears results_ and would break a loop over the
    // list itself.
    const auto callbacks = results_;
    for (const auto& callback : callbacks) {
        if (isDisposed()) {
            break;
        }
        guarded([&] { callback(value); });
    }
}

void Request::onError(const OperationError& error) {
    if (isDisposed()) {
        return;
    }
    const auto self = shared_from_this();
    executing_ = false;
    resetTimes();
    timeOutTimer_.clear();
    // An error may arrive during the delay; without this the request would still be sent when the
    // delay ends.
    stopDelay();
    if (auto* o = owner()) {
        o->onOperationPreError(*this);
    }
    const auto callbacks = errors_;
    for (const auto& callback : callbacks) {
        if (isDisposed()) {
            break;
        }
        guarded([&] { callback(error); });
    }
    if (!isDisposed()) {
        if (auto* o = owner()) {
            o->onOperationPostError(*this);
        }
    }
}

void Request::onTimeOutTick() {
    if (isDisposed()) {
        return;
    }
    const auto self = shared_from_this();
    resetTimes();
    executing_ = false;
    if (auto* o = owner()) {
        o->onOperationPreTimeOut(*this);
    }
    // Done before the callbacks: one of them may execute the request again, and clearing later
    // would cancel the new timer.
    timeOutTimer_.clear();
    const auto callbacks = timeOuts_;
    for (const auto& callback : callbacks) {
        if (isDisposed()) {
            break;
        }
        guarded([&] { callback(); });
    }
    if (!isDisposed()) {
        if (auto* o = owner()) {
            o->onOperationPostTimeOut(*this);
        }
    }
}

void Request::setTimeResponse(std::int64_t ms) {
    timeResponse_ = ms;
    // Needs timeRequest_ to be set first: published at 1200 and answered at 1450 gives 250.
    totalTime_ = timeResponse_ - timeRequest_;
}

void Request::destroy() {
    if (isDisposed()) {
        return;
    }
    if (auto* o = owner()) {
        o->onOperationDestroy(*this);
    }
}

void Request::dispose() {
    if (isDisposed()) {
        return;
    }
    timeOutTimer_.clear();
    results_.clear();
    errors_.clear();
    timeOuts_.clear();
    message_ = nullptr;
    destination_.clear();
    headers_.reset();
    executing_ = false;
    timeOut_ = 0;
    disposable_ = true;
    // Comes last, since stopping the delay may drop the last reference, after which no member may
    // be touched.
    Operation::dispose();
}

nlohmann::json Request::toJson() const {
    nlohmann::json headers = headers_ ? headers_->toJson() : nlohmann::json(nullptr);
    return {{"base", Operation::toJson()},
            {"methodName", headers_ ? headers_->getText(SendHeaders::METHOD_NAME) : std::string()},
            {"destination", destination_},
            {"message", message_},
            {"headers", std::move(headers)},
            {"timeOutSeconds", timeOut_},
            {"disposable", disposable_}};
}

}  // namespace qx::server
