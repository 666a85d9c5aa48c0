#pragma once

#include <cstdint>
#include <functional>

namespace qx {

// Calls a function once after a delay, on the frame loop. Calls are cancelled
// one by one by their id, or all the calls of one owner together.
//
//     delayedCall_.delayedCall(1.5, [this] { hideHint(); }, this);
//     ...
//     delayedCall_.killDelayedCalls(this);   // in dispose()
class IDelayedCall {
public:
    using CallId = std::uint64_t;

    virtual ~IDelayedCall() = default;

    // delaySeconds may have a fraction; arguments are bound into the callback.
    virtual CallId delayedCall(double delaySeconds, std::function<void()> callback,
                               const void* owner = nullptr) = 0;
    virtual void killDelayedCall(CallId id) = 0;
    // Every pending call made with this owner.
    virtual void killDelayedCalls(const void* owner) = 0;
};

}  // namespace qx
