#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/runtime/IRuntime.h"
#include "server/IResultProcessor.h"
#include "server/OperationError.h"
#include "server/Result.h"
#include "server/operations/OperationContracts.h"

namespace qx::server {

// The base of requests and listeners: the correlation id by which replies and
// pushes find it, the result type and processor, the delay, and its provider.
class Operation : public std::enable_shared_from_this<Operation> {
public:
    Operation(runtime::IRuntime& runtime, OperationHost host, std::string correlationID);
    virtual ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    virtual bool isListener() const = 0;

    const std::string& correlationID() const { return correlationID_; }
    const ResultType* resultClassType() const { return resultType_; }
    const std::shared_ptr<IResultProcessor>& resultProcessor() const { return processor_; }
    double delaySeconds() const { return delay_; }
    bool isDisposed() const { return disposed_; }

    // A reply or push was read: the processor runs, then the result callbacks.
    void onResult(const Result& value);
    virtual void onError(const OperationError& error) = 0;
    // Frees everything once; later calls do nothing.
    virtual void dispose();

    // The operation as its debug lines show it.
    virtual nlohmann::json toJson() const;

protected:
    // Runs step now, or after the whole seconds of the delay (below one: now).
    void afterDelay(std::function<void()> step);
    void stopDelay();
    // Handing the operation to its provider; without one it fails as not connected.
    void handToExecutor();

    virtual void beginResult() {}
    virtual void runResultCallbacks(const Result& value) = 0;
    // Calls a callback; what it throws is logged by the provider and goes no further.
    void guarded(const std::function<void()>& call);

    IOperationListener* owner() const { return host_.present() ? host_.owner : nullptr; }

    runtime::IRuntime& runtime_;
    OperationHost host_;
    // Where failing callbacks are reported, also after dispose().
    OperationHost reportTo_;
    std::string correlationID_;
    const ResultType* resultType_ = nullptr;
    std::shared_ptr<IResultProcessor> processor_;
    double delay_ = 0;

private:
    struct DelayHold;
    // Not a ScopedTimer: the timer holds the operation, so the operation may end
    // while the runtime frees that timer (even in the runtime's own teardown) and
    // must not call the runtime back from there.
    runtime::TimerId delayTimer_ = runtime::kNoTimer;

protected:
    bool disposed_ = false;
};

}  // namespace qx::server
