#include "server/operations/Operation.h"

#include <cmath>
#include <exception>
#include <utility>

#include "server/operations/GuardedCall.h"

namespace qx::server {

Operation::Operation(runtime::IRuntime& runtime, OperationHost host, std::string correlationID)
    : runtime_(runtime), host_(host), reportTo_(std::move(host)), correlationID_(std::move(correlationID)) {}

// What the delay timer holds. Whoever frees the timer (it fired, it was
// cleared, the runtime went), the operation forgets it before it may end.
struct Operation::DelayHold {
    std::shared_ptr<Operation> operation;
    std::function<void()> step;
    runtime::TimerId id = runtime::kNoTimer;

    void forget() const {
        if (operation->delayTimer_ == id) {
            operation->delayTimer_ = runtime::kNoTimer;
        }
    }
    ~DelayHold() { forget(); }
};

Operation::~Operation() = default;

void Operation::onResult(const Result& value) {
    if (disposed_) {
        return;
    }
    // Kept alive through callbacks that may drop every other reference.
    const auto self = shared_from_this();
    beginResult();
    if (auto* o = owner()) {
        o->onOperationPreResult(*this);
    }
    Result processed = value;
    if (processor_) {
        try {
            processed = processor_->apply(value);
        } catch (const std::exception& e) {
            onError(OperationError(OperationError::ERROR_PROCESSOR, e.what()));
            return;
        } catch (...) {
            onError(OperationError(OperationError::ERROR_PROCESSOR, "unknown exception"));
            return;
        }
    }
    runResultCallbacks(processed);
    if (!disposed_) {
        if (auto* o = owner()) {
            o->onOperationPostResult(*this);
        }
    }
}

void Operation::dispose() {
    if (disposed_) {
        return;
    }
    // Clearing the delay may drop the last reference; this call ends first.
    const auto keep = weak_from_this().lock();
    disposed_ = true;
    stopDelay();
    correlationID_.clear();
    resultType_ = nullptr;
    processor_.reset();
    host_ = OperationHost{};
}

nlohmann::json Operation::toJson() const {
    return {{"correlationID", correlationID_},
            {"resultClassType", resultType_ ? nlohmann::json(resultType_->name()) : nlohmann::json(nullptr)},
            {"delaySeconds", delay_}};
}

void Operation::afterDelay(std::function<void()> step) {
    const double ticks = std::isfinite(delay_) ? std::floor(delay_) : 0;
    if (ticks <= 0) {
        step();
        return;
    }
    stopDelay();
    // The timer keeps the operation alive: the caller need not hold it while it waits.
    auto hold = std::make_shared<DelayHold>(DelayHold{shared_from_this(), std::move(step)});
    delayTimer_ = runtime_.setTimeout(static_cast<std::int64_t>(ticks) * 1000, [hold] {
        const std::shared_ptr<Operation> self = hold->operation;
        hold->forget();
        if (!self->disposed_) {
            hold->step();
        }
    });
    hold->id = delayTimer_;
}

void Operation::stopDelay() {
    const runtime::TimerId id = std::exchange(delayTimer_, runtime::kNoTimer);
    if (id != runtime::kNoTimer) {
        runtime_.clearTimer(id);
    }
}

void Operation::handToExecutor() {
    if (!host_.present() || host_.executor == nullptr) {
        onError(OperationError(OperationError::NOT_CONNECTED, OperationError::SERVICE_NOT_CONNECTED));
        return;
    }
    host_.executor->executeOperation(shared_from_this());
}

void Operation::guarded(const std::function<void()>& call) {
    callGuarded(reportTo_, correlationID_, call);
}

}  // namespace qx::server
