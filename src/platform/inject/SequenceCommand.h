#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/inject/CommandKeeper.h"

namespace qx::inject {

// A sequence of commands run one after another, itself an asynchronous command.
// - StopAtFirstFailure: the first step that fails ends the sequence with that step's
//   error (or none when the step gave none).
// - RunEveryStep: every step runs whatever the one before did; the sequence succeeds
//   only when all did, else it fails with the first error.
// A step whose guards refuse is skipped and counts as a success. When a step completes,
// the sequence first moves on (starts the next step or completes) and then runs the
// hook attached to that step. Cancelling cancels the running step and drops every
// later completion report. Each step is made when its turn comes, with its own
// payloads; a step that throws from execute fails with that exception.
class SequenceCommand : public AsyncCommand {
public:
    enum class Mode { StopAtFirstFailure, RunEveryStep };
    using StepHook = std::function<void(const CommandOutcome&)>;

    class Step {
    public:
        template <class... G>
        Step& withGuards() {
            (step_->guards.push_back(guardOf<G>()), ...);
            return *this;
        }
        Step& withGuard(GuardCheck guard) {
            step_->guards.push_back(std::move(guard));
            return *this;
        }
        template <class T>
        Step& withPayload(std::shared_ptr<T> value, std::string name = {}) {
            step_->setups.push_back([value = std::move(value), name = std::move(name)](Injector& injector) {
                injector.remap<T>(name).toValue(value);
            });
            return *this;
        }
        template <class T>
        Step& withPayload(T value, std::string name = {}) {
            return withPayload<T>(std::make_shared<T>(std::move(value)), std::move(name));
        }
        // Runs after the sequence has moved on from this step (not for a skipped step).
        Step& withHook(StepHook hook) {
            step_->hook = std::move(hook);
            return *this;
        }

    private:
        friend class SequenceCommand;
        struct Data {
            std::type_index commandClass;
            CommandFactory factory;
            std::vector<GuardCheck> guards;
            std::vector<InjectorSetup> setups;
            StepHook hook;
        };
        explicit Step(Data* step) : step_(step) {}
        Data* step_;
    };

    explicit SequenceCommand(Injector& injector, Mode mode = Mode::StopAtFirstFailure);
    ~SequenceCommand() override;

    template <class C>
    Step addStep() {
        steps_.push_back(std::make_unique<Step::Data>(Step::Data{typeid(C), commandOf<C>(), {}, {}, {}}));
        return Step(steps_.back().get());
    }

    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }

    // Starts the first step (a subclass adds its steps, then calls this).
    void execute() override;
    void cancel() override;

    std::size_t stepCount() const { return steps_.size(); }
    // The step running now, or the number of steps once all have run.
    std::size_t currentIndex() const { return next_ == 0 ? 0 : next_ - 1; }

protected:
    // A step succeeded or was skipped; called before the sequence moves on.
    virtual void stepSucceeded(std::size_t /*index*/, bool /*skipped*/) {}
    // A step failed; called before the sequence moves on or completes.
    virtual void stepFailed(std::size_t /*index*/, const CommandOutcome& /*outcome*/) {}

    Injector& injector() { return injector_; }

private:
    struct Running {
        std::unique_ptr<Injector> injector;
        std::unique_ptr<ICommand> command;
    };

    void runNext();
    void stepCompleted(std::size_t index, const CommandOutcome& outcome);
    void finish();

    Injector& injector_;
    Mode mode_;
    std::vector<std::unique_ptr<Step::Data>> steps_;
    std::size_t next_ = 0;
    AsyncCommand* current_ = nullptr;
    bool failed_ = false;
    async::Error firstError_;
    bool hasError_ = false;
    // Steps that have run stay here until the sequence goes, so none is freed inside its own call.
    std::vector<Running> done_;
};

}  // namespace qx::inject
