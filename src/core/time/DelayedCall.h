/*
 * Keeps the calls still pending on a runtime's timers in a map, where each call id leads to its
 * timer and its owner, so a call can be found by id or by going through the entries for an owner.
 */
#pragma once

#include <map>

#include "core/time/IDelayedCall.h"
#include "platform/runtime/IRuntime.h"

namespace qx {

// Delayed calls on the runtime's timers. Pending calls go with this object.
class DelayedCall final : public IDelayedCall {
public:
    explicit DelayedCall(runtime::IRuntime& runtime) : runtime_(runtime) {}
    ~DelayedCall() override;
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;

    CallId delayedCall(double delaySeconds, std::function<void()> callback,
                       const void* owner = nullptr) override;
    void killDelayedCall(CallId id) override;
    void killDelayedCalls(const void* owner) override;

    std::size_t pending() const { return calls_.size(); }

private:
    struct Call {
        runtime::TimerId timer;
        const void* owner;
    };

    // Held by reference, so the runtime has to outlive this object.
    runtime::IRuntime& runtime_;
    CallId nextId_ = 1;
    std::map<CallId, Call> calls_;
};

}  // namespace qx
