#include "server/operations/Operation.h"

#include <cmath>
#include <exception>

#include "server/operations/GuardedCall.h"

namespace qx::server {

Operation::Operation(runtime::IRuntime& runtime, OperationHost host, std::string correlationID)
    : runtime_(runtime), host_(host), reportTo_(std::move(host)), correlationID_(std::move(correlationID)) {}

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
    disposed_ = true;
    delayTimer_.clear();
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
    // The timer keeps the operation alive: the caller need not hold it while it waits.
    std::shared_ptr<Operation> self = shared_from_this();
    delayTimer_ = runtime::ScopedTimer(runtime_, runtime_.setTimeout(static_cast<std::int64_t>(ticks) * 1000,
                                                                     [self, step = std::move(step)] {
                                                                         if (!self->disposed_) {
                                                                             step();
                                                                         }
                                                                     }));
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
