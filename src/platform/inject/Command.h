#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/Promise.h"

namespace qx::inject {

class CommandKeeper;

// How a command ended: the success flag, an optional result and, for a failure, its
// error (none when the command gave none).
struct CommandOutcome {
    bool success = false;
    std::any data;
    async::Error error;
};

// A command: made for one event or one direct call, executed once. A plain command
// has done its work when execute() returns.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void execute() = 0;
};

// A command whose work ends later. It is kept alive from execute() until it completes
// or is cancelled; it completes at most once (later completions are ignored); a
// cancelled command never completes and calls no completion callback. Completion
// inside execute() is allowed and common.
class AsyncCommand : public ICommand {
public:
    using CompleteCallback = std::function<void(const CommandOutcome&)>;

    AsyncCommand();
    ~AsyncCommand() override;

    // Runs once at completion; the last registered runs first.
    void registerCompleteCallback(CompleteCallback callback);

    // Completes the command; ignored once it has completed or was cancelled.
    virtual void dispatchComplete(bool success, std::any data = {}, async::Error error = {});
    // Completes with failure and the error.
    void dispatchFailure(async::Error error) { dispatchComplete(false, {}, std::move(error)); }

    virtual void cancel();

    bool isCompleted() const { return outcome_.has_value(); }
    bool isCancelled() const { return cancelled_; }
    // Neither completed nor cancelled.
    bool isRunning() const { return !isCompleted() && !cancelled_; }
    const std::optional<CommandOutcome>& outcome() const { return outcome_; }

    // Wraps a callback of the command's own asynchronous work so that it runs only
    // while the command exists and is still running.
    template <class F>
    auto guarded(F f) {
        return [alive = std::weak_ptr<bool>(alive_), this, f = std::move(f)](auto&&... args) mutable {
            if (!alive.expired() && isRunning()) {
                f(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    friend class CommandKeeper;
    void finished();

    std::vector<CompleteCallback> callbacks_;
    std::optional<CommandOutcome> outcome_;
    bool cancelled_ = false;
    std::shared_ptr<bool> alive_;
    std::function<void()> onFinished_;  // set by the keeper
};

// A condition asked before a command runs; it may have effects of its own when it refuses.
class IGuard {
public:
    virtual ~IGuard() = default;
    virtual bool approve() = 0;
};

// Work run after the guards approved and before the command executes.
class IHook {
public:
    virtual ~IHook() = default;
    virtual void hook() = 0;
};

}  // namespace qx::inject
