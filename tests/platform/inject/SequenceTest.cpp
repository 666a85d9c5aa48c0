/*
 * Runs sequences of commands through the direct command map and checks how they stop, go on, skip
 * a step, cancel and report. A Sequence takes its steps from a build function and the base class
 * then runs them; steps, hooks, stepSucceeded and the final callback write to one journal, whose
 * order is compared. A step that ends later waits on the manual runtime until the test advances
 * it. The last test leaves sequences aside and lets ErrorHookMap pick a command for an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Fixtures.h"
#include "platform/inject/ErrorHookMap.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::inject {
namespace {

using ::testing::ElementsAre;
using namespace qx::inject::testing;

class StepError : public std::runtime_error {
public:
    StepError(int id) : std::runtime_error("step error " + std::to_string(id)), id_(id) {}
    int errorID() const { return id_; }

private:
    int id_;
};
// Adds nothing of its own, so OtherError(2) differs from StepError(2) by class alone, which the
// error hook test relies on.
class OtherError : public StepError {
public:
    using StepError::StepError;
};

// How a step ends: now or after 10 ms, with success or a StepError of its number.
enum class Ends { Now, Later };

// N shows in the journal lines and in the error: Step<2, false> writes step2 and own2 and fails
// with "step error 2".
template <int N, bool Succeeds, Ends When = Ends::Now>
class Step : public AsyncCommand {
public:
    explicit Step(Injector& injector)
        : journal_(injector.getInstance<Journal>()), runtime_(injector.getInstance<runtime::IRuntime>()) {}
    void execute() override {
        journal_->add("step" + std::to_string(N));
        // The step's own handler runs before the sequence moves on.
        registerCompleteCallback([this](const CommandOutcome&) { journal_->add("own" + std::to_string(N)); });
        // The callback must be registered by now, because an immediate end reports completion from
        // inside execute.
        if (When == Ends::Now) {
            end();
        } else {
            // After a cancel this must come to nothing: the cancel test moves the clock 100 ms on
            // and expects neither own1 nor step2.
            runtime_->setTimeout(10, guarded([this] { end(); }));
        }
    }
    void cancel() override {
        journal_->add("cancel" + std::to_string(N));
        AsyncCommand::cancel();
    }

private:
    void end() {
        if (Succeeds) {
            dispatchComplete(true);
        } else {
            // The error is wrapped without being thrown and keeps its class, so a receiver can
            // still rethrow it as a StepError.
            dispatchFailure(std::make_exception_ptr(StepError(N)));
        }
    }
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<runtime::IRuntime> runtime_;
};

class PayloadStep : public ICommand {
public:
    // The callback is asked for by type and name together, the same pair that the test hands to
    // withPayload.
    explicit PayloadStep(Injector& injector)
        : journal_(injector.getInstance<Journal>()),
          progress_(injector.getInstance<std::function<void(double)>>("onProgressCallback")) {}
    void execute() override { (*progress_)(0.5); }

private:
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<std::function<void(double)>> progress_;
};

class ThrowingStep : public ICommand {
public:
    // The error leaves execute itself and not through dispatchFailure, so the sequence has to
    // catch it to be able to fail with it.
    void execute() override { throw StepError(99); }
};

// A sequence as a subclass makes it: steps added in its entry operation, progress noted.
class Sequence : public SequenceCommand {
public:
    explicit Sequence(Injector& injector)
        : SequenceCommand(injector), journal_(injector.getInstance<Journal>()) {}
    std::function<void(Sequence&)> build;
    // build must be set before this runs, since calling an empty std::function throws. It comes
    // before the base call so that the steps are there when the sequence starts.
    void execute() override {
        build(*this);
        SequenceCommand::execute();
    }

protected:
    // Failed steps write no line here. The index counts from 0 while the steps are numbered from
    // 1, so the success of Step<3> reads "ok2" when it was added third.
    void stepSucceeded(std::size_t index, bool skipped) override {
        journal_->add((skipped ? "skipped" : "ok") + std::to_string(index));
    }

private:
    std::shared_ptr<Journal> journal_;
};

class SequenceTest : public ContextFixture {
protected:
    // Runs a sequence through the direct command map and notes how it ended.
    void run(std::function<void(Sequence&)> build) {
        context.directCommandMap()
            .map<Sequence>()
            .withCompleteCallback([this](const CommandOutcome& outcome) {
                std::string line = outcome.success ? "success" : "failure";
                if (outcome.error) {
                    line += ": " + async::describe(outcome.error);
                }
                journal.add(line);
            })
            .execute([&](Sequence& sequence) {
                sequence.build = build;
                // A plain pointer that keeps nothing alive; the cancel test uses it while its
                // sequence is still waiting for a timer.
                running = &sequence;
                sequence.execute();
            });
    }
    std::function<void(const CommandOutcome&)> hook(std::string name) {
        return [this, name](const CommandOutcome&) { journal.add("hook " + name); };
    }
    Sequence* running = nullptr;
};

TEST_F(SequenceTest, StopsAtTheFirstFailureWithItsErrorAndRunsHooksAfterMovingOn) {
    run([this](Sequence& s) {
        s.addStep<Step<1, true>>().withHook(hook("1"));
        s.addStep<Step<2, false>>().withHook(hook("2"));
        s.addStep<Step<3, true>>();
    });
    // Hooks come after the final report and from the last step back, the failed one's included.
    // Step<3> has left no line.
    EXPECT_THAT(journal.lines, ElementsAre("step1", "own1", "ok0", "step2", "own2", "failure: step error 2",
                                           "hook 2", "hook 1"));
}

TEST_F(SequenceTest, RunEveryStepGoesOnAndFailsWithTheFirstError) {
    run([](Sequence& s) {
        s.setMode(SequenceCommand::Mode::RunEveryStep);
        s.addStep<Step<1, false>>();
        s.addStep<Step<2, false, Ends::Later>>();
        s.addStep<Step<3, true>>();
    });
    // Step<2> ends only after these 10 ms, and Step<3> waits for it. Both earlier steps fail, but
    // the error reported is that of Step<1>.
    runtime.advance(10);
    EXPECT_THAT(journal.lines, ElementsAre("step1", "own1", "step2", "own2", "step3", "own3", "ok2",
                                           "failure: step error 1"));
}

TEST_F(SequenceTest, RefusedGuardSkipsTheStepAsASuccess) {
    bool afterLogout = true;
    run([&](Sequence& s) {
        s.addStep<Step<1, true>>();
        // The guard returns false, so a step that would have failed never runs: it leaves
        // "skipped1", the sequence still succeeds, and its hook is left out.
        s.addStep<Step<2, false>>().withGuard([&](Injector&) { return !afterLogout; }).withHook(hook("2"));
        s.addStep<Step<3, true, Ends::Later>>().withHook(hook("3"));
    });
    EXPECT_THAT(journal.lines, ElementsAre("step1", "own1", "ok0", "skipped1", "step3"));
    runtime.advance(10);
    EXPECT_THAT(journal.lines,
                ElementsAre("step1", "own1", "ok0", "skipped1", "step3", "own3", "ok2", "success", "hook 3"));
}

TEST_F(SequenceTest, CancelStopsTheRunningStepAndDropsLaterReports) {
    run([](Sequence& s) {
        s.addStep<Step<1, true, Ends::Later>>();
        s.addStep<Step<2, true>>();
    });
    ASSERT_NE(running, nullptr);
    running->cancel();
    runtime.advance(100);
    EXPECT_THAT(journal.lines, ElementsAre("step1", "cancel1"));
    // Neither success nor failure was reported, yet the keeper must have let go of the cancelled
    // sequence.
    EXPECT_EQ(context.commandKeeper().runningCount(), 0u);
}

TEST_F(SequenceTest, StepsReceiveTheirPayloadsAndAThrowingStepFails) {
    std::vector<double> reported;
    // Declared as std::function and not auto, because the step asks the injector for exactly this
    // type.
    std::function<void(double)> progress = [&](double p) { reported.push_back(p); };
    run([&](Sequence& s) {
        s.addStep<PayloadStep>().withPayload(progress, "onProgressCallback");
        s.addStep<ThrowingStep>();
    });
    EXPECT_THAT(reported, ElementsAre(0.5));
    EXPECT_THAT(journal.lines, ElementsAre("ok0", "failure: step error 99"));
}

// Needs what nobody mapped.
class UnmadeStep : public ICommand {
public:
    // The lookup fails in the constructor, so execute is never reached and the sequence has to
    // report a step that never existed.
    explicit UnmadeStep(Injector& injector) : missing_(injector.getInstance<StepError>()) {}
    void execute() override {}

private:
    std::shared_ptr<StepError> missing_;
};

TEST_F(SequenceTest, AStepThatCannotBeMadeFailsAsAThrowingOneDoes) {
    // The lines are expected beginnings, not whole lines, because the text after "failure" comes
    // from the injector.
    struct Case {
        SequenceCommand::Mode mode;
        std::vector<std::string> lines;
    };
    for (const Case& c : std::vector<Case>{
             {SequenceCommand::Mode::StopAtFirstFailure, {"step1", "own1", "ok0", "failure", "hook unmade"}},
             {SequenceCommand::Mode::RunEveryStep,
              {"step1", "own1", "ok0", "step3", "own3", "ok2", "failure", "hook unmade"}}}) {
        // Both modes run in one fixture, so the lines of the earlier case have to go first.
        journal.lines.clear();
        run([&](Sequence& s) {
            s.setMode(c.mode);
            s.addStep<Step<1, true>>();
            s.addStep<UnmadeStep>().withHook(hook("unmade"));
            s.addStep<Step<3, true>>();
        });
        ASSERT_EQ(journal.lines.size(), c.lines.size()) << ::testing::PrintToString(journal.lines);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // The failure names the missing mapping.
            EXPECT_EQ(journal.lines[i].substr(0, c.lines[i].size()), c.lines[i]) << i;
        }
        // The failure is the line before the last, ahead of the hook: index 3 of 5 when stopping,
        // 6 of 8 when running every step.
        EXPECT_NE(journal.lines[c.lines.size() - 2].find("StepError"), std::string::npos)
            << journal.lines[c.lines.size() - 2];
    }
}

struct HookCommand : ICommand {
    explicit HookCommand(Injector& injector) : journal(injector.getInstance<Journal>()) {}
    std::shared_ptr<Journal> journal;
};
template <int N>
struct NumberedHook : HookCommand {
    using HookCommand::HookCommand;
    void execute() override { journal->add("hook" + std::to_string(N)); }
};

TEST_F(SequenceTest, ErrorHookIsChosenByTheErrorsClassAndId) {
    ErrorHookMap hooks;
    // Id 2 is mapped twice, for two classes, so neither the id nor a match on the base class is
    // enough to choose.
    hooks.map<StepError, NumberedHook<1>>(1)
        .map<StepError, NumberedHook<2>>(2)
        .map<OtherError, NumberedHook<3>>(2);
    hooks.mapNoError<NumberedHook<0>>();
    struct Case {
        async::Error error;
        bool chosen;
    };
    const std::vector<Case> cases = {
        {std::make_exception_ptr(StepError(2)), true},   // hook2
        {std::make_exception_ptr(OtherError(2)), true},  // hook3: the exact class decides
        {nullptr, true},                                 // hook0
        {std::make_exception_ptr(StepError(7)), false},
        {std::make_exception_ptr(std::runtime_error("x")), false},
        {std::make_exception_ptr(42), false},
    };
    for (const auto& c : cases) {
        // run tells whether a hook was found. An unmapped id, a class without a mapping and a
        // thrown int each give false and leave no line in the journal.
        EXPECT_EQ(hooks.run(c.error, context.directCommandMap()), c.chosen);
    }
    EXPECT_THAT(journal.lines, ElementsAre("hook2", "hook3", "hook0"));
}

}  // namespace
}  // namespace qx::inject
