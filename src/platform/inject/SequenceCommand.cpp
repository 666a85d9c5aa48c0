/*
 * Runs its steps in order, each with its own child injector, and reports one outcome for them all.
 * runNext() starts the next step its guards approve; the step's end, direct or through its
 * callback, reaches stepCompleted(), which calls runNext() again or completes the sequence.
 */
#include "platform/inject/SequenceCommand.h"

namespace qx::inject {

SequenceCommand::SequenceCommand(Injector& injector, Mode mode) : injector_(injector), mode_(mode) {}

SequenceCommand::~SequenceCommand() = default;

void SequenceCommand::execute() {
    runNext();
}

void SequenceCommand::cancel() {
    if (!isRunning()) {
        return;
    }
    AsyncCommand* running = current_;
    // The sequence is cancelled before its step, so a report the step makes while being cancelled
    // finds the sequence no longer running.
    current_ = nullptr;
    AsyncCommand::cancel();
    if (running != nullptr) {
        running->cancel();
    }
}

void SequenceCommand::runNext() {
    while (isRunning() && next_ < steps_.size()) {
        // Advanced before the step runs, since a synchronous step re-enters runNext() through
        // stepCompleted(). While the first step runs, next_ is 1 and currentIndex() gives 0.
        const std::size_t index = next_++;
        Step::Data& step = *steps_[index];
        auto injector = injector_.createChild();
        for (const auto& setup : step.setups) {
            setup(*injector);
        }
        if (!approveAll(step.guards, *injector)) {
            stepSucceeded(index, true);
            continue;
        }
        std::unique_ptr<ICommand> command;
        try {
            command = step.factory(*injector);
        } catch (...) {
            // A step that cannot be made (a missing mapping) fails as a throwing one
            // does; else nothing would ever complete the sequence.
            stepCompleted(index, CommandOutcome{false, {}, std::current_exception()});
            return;
        }
        ICommand& target = *command;
        auto* async = dynamic_cast<AsyncCommand*>(command.get());
        done_.push_back(Running{std::move(injector), std::move(command)});
        if (async == nullptr) {
            CommandOutcome outcome{true, {}, {}};
            try {
                target.execute();
            } catch (...) {
                outcome = CommandOutcome{false, {}, std::current_exception()};
            }
            stepCompleted(index, outcome);
            // The nested runNext() has already taken the sequence further, so this loop must not
            // go on.
            return;
        }
        current_ = async;
        // Registered before execute, so a handler the step registers itself runs first.
        async->registerCompleteCallback([this, index](const CommandOutcome& outcome) {
            current_ = nullptr;
            stepCompleted(index, outcome);
        });
        try {
            target.execute();
        } catch (...) {
            // A step that completed before it threw has already reported its outcome.
            if (async->isRunning()) {
                async->dispatchFailure(std::current_exception());
            }
        }
        return;
    }
    // Also reached when the last steps were skipped or there are no steps, which counts as
    // success.
    if (isRunning() && next_ >= steps_.size()) {
        finish();
    }
}

void SequenceCommand::stepCompleted(std::size_t index, const CommandOutcome& outcome) {
    if (!isRunning()) {
        return;
    }
    if (outcome.success) {
        stepSucceeded(index, false);
    } else {
        stepFailed(index, outcome);
        // Kept for finish(): in RunEveryStep, if the first two of three steps fail with errors,
        // the third still runs and the sequence then fails with the first step's error.
        failed_ = true;
        if (!hasError_ && outcome.error) {
            firstError_ = outcome.error;
            hasError_ = true;
        }
    }
    if (!isRunning()) {
        return;
    }
    if (!outcome.success && mode_ == Mode::StopAtFirstFailure) {
        dispatchComplete(false, {}, outcome.error);
    } else {
        runNext();
    }
    // Completion does not suppress the hook, but cancelling does. With synchronous steps runNext()
    // returns only after the later ones have run, so the hook of step 1 runs before that of step
    // 0.
    if (isCancelled()) {
        return;
    }
    if (const auto& hook = steps_[index]->hook) {
        hook(outcome);
    }
}

void SequenceCommand::finish() {
    if (failed_) {
        dispatchComplete(false, {}, firstError_);
    } else {
        dispatchComplete(true);
    }
}

}  // namespace qx::inject
