/*
 * Keeps a map from call ids to juggler calls, so that pending ones can be killed by id, by owner
 * or all together on destruction. An entry leaves the map when its call fires or is killed here;
 * those the juggler ended otherwise stay until the next delayedCall sweeps them out.
 */
#include "app/root/TweenDelayedCall.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "platform/motion/Juggler.h"

namespace qx {

TweenDelayedCall::TweenDelayedCall(motion::Juggler& juggler) : juggler_(juggler) {}

TweenDelayedCall::~TweenDelayedCall() {
    // The callbacks capture this object, which the juggler outlives.
    for (auto& [id, call] : calls_) {
        call.call->kill();
    }
}

IDelayedCall::CallId TweenDelayedCall::delayedCall(double delaySeconds, std::function<void()> callback,
                                                   const void* owner) {
    if (!callback) {
        throw ArgumentError("Callback must be not null");
    }
    forgetEnded();
    // Negative, infinite and NaN delays become 0: -2 gives 0, while 1.5 stays 1.5.
    const double seconds = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0.0;
    const CallId id = nextId_++;
    // The entry goes before the call, which may kill others or end this object.
    auto call = juggler_.delayedCall(
        seconds,
        [this, id, callback = std::move(callback)] {
            calls_.erase(id);
            callback();
        },
        owner);
    calls_.emplace(id, Call{std::move(call), owner});
    return id;
}

void TweenDelayedCall::killDelayedCall(CallId id) {
    auto it = calls_.find(id);
    if (it != calls_.end()) {
        auto call = std::move(it->second.call);
        calls_.erase(it);
        call->kill();
    }
}

void TweenDelayedCall::killDelayedCalls(const void* owner) {
    // The calls are moved out first and killed after the walk over the map, so kill never runs
    // while calls_ is being changed. A null owner matches the calls made without one.
    std::vector<std::shared_ptr<motion::DelayedCall>> ending;
    std::erase_if(calls_, [&](auto& entry) {
        if (entry.second.owner != owner) {
            return false;
        }
        ending.push_back(std::move(entry.second.call));
        return true;
    });
    for (auto& call : ending) {
        call->kill();
    }
}

std::size_t TweenDelayedCall::pending() const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const auto& entry) {
        return entry.second.call->juggler() != nullptr;
    }));
}

void TweenDelayedCall::forgetEnded() {
    std::erase_if(calls_, [](const auto& entry) { return entry.second.call->juggler() == nullptr; });
}

}  // namespace qx
