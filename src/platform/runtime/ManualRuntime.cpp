/*
 * Runs a loop whose clock moves only inside advance(), which makes timers and frames repeatable.
 * advance() first runs posted callbacks, then steps to the earliest due timer or frame, and
 * repeats until nothing is due by the target time. Callbacks run inside the error boundary; with
 * no handler set, the error is rethrown and leaves through the call that ran the callback.
 * Bookkeeping is therefore done before each callback, so a later advance() can carry on.
 */
#include "platform/runtime/ManualRuntime.h"

#include <stdexcept>

#include "platform/runtime/Boundary.h"

namespace qx::runtime {

// An interval of zero or less becomes 16. nextFrame_ is computed from frameInterval_, so it must
// be declared after it in the class.
ManualRuntime::ManualRuntime(std::int64_t frameIntervalMs)
    : frameInterval_(frameIntervalMs > 0 ? frameIntervalMs : 16), nextFrame_(frameInterval_) {
    facts_.platform = Platform::Desktop;
    facts_.osName = "Linux";
    facts_.runtimeVersion = "manual";
    facts_.debug = true;
    facts_.language = "en";
    facts_.preferredLanguages = {"en"};
    facts_.screenWidth = 1280;
    facts_.screenHeight = 720;
}

TimerId ManualRuntime::addTimer(std::int64_t delayMs, std::int64_t period, std::function<void()> callback) {
    if (!callback) {
        throw std::invalid_argument("timer without a callback");
    }
    const TimerId id = nextId_++;
    const std::int64_t due = now_ + std::max<std::int64_t>(0, delayMs);
    timers_.emplace(id, Timer{due, period, std::move(callback)});
    // order_ breaks ties: timers due at the same time fire in the order they were queued.
    queue_.emplace(Key{due, order_++}, id);
    return id;
}

TimerId ManualRuntime::setTimeout(std::int64_t delayMs, std::function<void()> callback) {
    return addTimer(delayMs, 0, std::move(callback));
}

TimerId ManualRuntime::setInterval(std::int64_t periodMs, std::function<void()> callback) {
    // At least 1, because a period of 0 marks a one-shot timer and would not move time forward.
    const std::int64_t period = std::max<std::int64_t>(1, periodMs);
    return addTimer(period, period, std::move(callback));
}

void ManualRuntime::clearTimer(TimerId id) {
    // The queue entry stays; it is skipped when its timer is gone.
    timers_.erase(id);
}

void ManualRuntime::post(std::function<void()> callback) {
    if (callback) {
        posted_.push_back(std::move(callback));
    }
}

bool ManualRuntime::runNextPosted() {
    if (posted_.empty()) {
        return false;
    }
    // The batch is taken out first, so what a callback posts lands in the next batch, not in the
    // one being run.
    auto batch = std::move(posted_);
    posted_.clear();
    std::size_t next = 0;
    try {
        while (next < batch.size()) {
            // The index moves on before the call, so a callback that throws is not run again: if
            // the second of three throws, only the third goes back, ahead of anything posted
            // meanwhile.
            callInBoundary(*this, batch[next++]);
        }
    } catch (...) {
        // Rethrown: what the batch had not run yet stays first in line.
        posted_.insert(posted_.begin(),
                       std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(next)),
                       std::make_move_iterator(batch.end()));
        throw;
    }
    return true;
}

void ManualRuntime::reportUncaughtError(std::exception_ptr error) {
    if (!errorHandler_) {
        std::rethrow_exception(error);
    }
    errorHandler_(std::move(error));
}

void ManualRuntime::advance(std::int64_t ms) {
    if (ms < 0) {
        throw std::invalid_argument("ManualRuntime::advance: negative time");
    }
    const std::int64_t target = now_ + ms;
    for (;;) {
        while (runNextPosted()) {
        }
        // Drop entries of cleared timers.
        while (!queue_.empty() && !timers_.contains(queue_.begin()->second)) {
            // Afterwards the front entry belongs to a live timer, which the lookup below relies
            // on.
            queue_.erase(queue_.begin());
        }
        const std::int64_t timerDue = queue_.empty() ? INT64_MAX : std::get<0>(queue_.begin()->first);
        const std::int64_t frameDue = framesEnabled_ && active_ ? nextFrame_ : INT64_MAX;
        const std::int64_t next = std::min(timerDue, frameDue);
        if (next > target) {
            break;
        }
        // An entry that is already overdue runs now instead of turning the clock back.
        now_ = std::max(now_, next);
        // At the same time, a timer goes before the frame.
        if (timerDue <= frameDue) {
            const TimerId id = queue_.begin()->second;
            queue_.erase(queue_.begin());
            auto it = timers_.find(id);
            // A copy, because the timer may be erased before or during the call, by the one-shot
            // path or by the callback clearing itself.
            std::function<void()> callback = it->second.callback;
            if (it->second.period > 0) {
                // Queued again before the call, so the callback can clear its own interval. A
                // period of 10 set at time 0 fires at 10 and 20 within advance(25), and is next
                // due at 30.
                it->second.due = now_ + it->second.period;
                queue_.emplace(Key{it->second.due, order_++}, id);
            } else {
                timers_.erase(it);
            }
            callInBoundary(*this, callback);
        } else {
            const std::int64_t elapsed = now_ - lastFrame_;
            lastFrame_ = now_;
            nextFrame_ = now_ + frameInterval_;
            emitInBoundary(*this, frame_, elapsed);
        }
    }
    // Time after the last event still counts, so the clock ends exactly at the target.
    now_ = target;
    if (!(framesEnabled_ && active_)) {
        // Frames resume one interval after time starts running for them again.
        nextFrame_ = std::max(nextFrame_, now_ + frameInterval_);
        // Keeps the first frame after a pause from reporting the whole pause as elapsed time.
        lastFrame_ = std::max(lastFrame_, now_);
    }
}

void ManualRuntime::setActive(bool active) {
    // Setting the same state again raises no second notice.
    if (active == active_) {
        return;
    }
    active_ = active;
    if (active) {
        // The time spent inactive is left out of the next frame's elapsed time, and this is
        // settled before listeners hear of the activation.
        lastFrame_ = now_;
        nextFrame_ = now_ + frameInterval_;
        emitInBoundary(*this, activated_);
    } else {
        emitInBoundary(*this, deactivated_);
    }
}

void ManualRuntime::pressBackKey() {
    // Listeners run inside this call, without waiting for advance().
    emitInBoundary(*this, backKey_);
}

void ManualRuntime::pressKey(int keyCode, bool control) {
    emitInBoundary(*this, keyDown_, keyCode, control);
}

std::string ManualRuntime::storagePath(StorageLocation location) const {
    switch (location) {
        case StorageLocation::Application:
            return storageRoot_ + "/app";
        case StorageLocation::Data:
            return storageRoot_ + "/data";
        case StorageLocation::Cache:
            return storageRoot_ + "/cache";
        case StorageLocation::Documents:
            return storageRoot_ + "/documents";
        case StorageLocation::Desktop:
            return storageRoot_ + "/desktop";
    }
    // Reached only by a value outside the enumeration.
    return storageRoot_;
}

}  // namespace qx::runtime
