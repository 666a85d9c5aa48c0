#pragma once

#include <map>
#include <memory>

#include "core/time/IDelayedCall.h"

namespace qx::motion {
class DelayedCall;
class Juggler;
}  // namespace qx::motion

namespace qx {

// Delayed calls on a juggler: they count the juggler's frames, so they stop while the
// juggler is paused (the application in the background) and never run inside the
// call that made them. The owner is the calls' juggler target, so killing the tweens
// of an owner on the juggler ends its delayed calls too. Pending calls go with this
// object; the juggler outlives it.
class TweenDelayedCall final : public IDelayedCall {
public:
    explicit TweenDelayedCall(motion::Juggler& juggler);
    ~TweenDelayedCall() override;
    TweenDelayedCall(const TweenDelayedCall&) = delete;
    TweenDelayedCall& operator=(const TweenDelayedCall&) = delete;

    CallId delayedCall(double delaySeconds, std::function<void()> callback,
                       const void* owner = nullptr) override;
    void killDelayedCall(CallId id) override;
    void killDelayedCalls(const void* owner) override;

    std::size_t pending() const;

private:
    struct Call {
        std::shared_ptr<motion::DelayedCall> call;
        const void* owner;
    };
    // Drops the entries of calls that the juggler ended by itself (killed by target, dropped by finishAll).
    void forgetEnded();

    motion::Juggler& juggler_;
    CallId nextId_ = 1;
    std::map<CallId, Call> calls_;
};

}  // namespace qx
