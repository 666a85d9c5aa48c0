/*
 * Runs each callback once after a delay, keeping the pending calls in calls_ so that they can be
 * cancelled by id, by owner or on destruction.
 */
#include "core/time/DelayedCall.h"

#include <cmath>

#include "core/errors/ArgumentError.h"

namespace qx {

DelayedCall::~DelayedCall() {
    for (const auto& [id, call] : calls_) {
        runtime_.clearTimer(call.timer);
    }
}

IDelayedCall::CallId DelayedCall::delayedCall(double delaySeconds, std::function<void()> callback,
                                              const void* owner) {
    if (!callback) {
        throw ArgumentError("Callback must be not null");
    }
    // Negative, infinite and NaN delays become 0; 1.5 seconds becomes 1500 ms.
    const double ms = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds * 1000.0 : 0.0;
    const CallId id = nextId_++;
    const runtime::TimerId timer = runtime_.setTimeout(static_cast<std::int64_t>(std::llround(ms)),
                                                       [this, id, callback = std::move(callback)] {
                                                           // Erased first, so inside the callback its own id is
                                                           // already unknown and killing it does nothing.
                                                           calls_.erase(id);
                                                           callback();
                                                       });
    // The entry needs the timer id, so it is added after setTimeout() returns; this relies on the
    // callback not running inside that call.
    calls_.emplace(id, Call{timer, owner});
    return id;
}

void DelayedCall::killDelayedCall(CallId id) {
    auto it = calls_.find(id);
    if (it != calls_.end()) {
        runtime_.clearTimer(it->second.timer);
        calls_.erase(it);
    }
}

void DelayedCall::killDelayedCalls(const void* owner) {
    // Owners are compared by address and never dereferenced; null selects the calls made with a
    // null owner.
    std::erase_if(calls_, [&](const auto& entry) {
        if (entry.second.owner != owner) {
            return false;
        }
        runtime_.clearTimer(entry.second.timer);
        return true;
    });
}

}  // namespace qx
