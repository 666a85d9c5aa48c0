/*
 * Drives ExecuteLimitCommand through small subclasses whose work succeeds or fails on demand. A
 * failure below the limit runs executeInternal() again inside the same execute() call, and the
 * final outcome goes to the complete callback, where the tests count and inspect it. No timer is
 * involved, so results are checked as soon as execute() returns. Some tests also dispatch outcomes
 * by hand, to reach states such as a failure after success or after cancel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/ExecuteLimitCommand.h"
#include "base/StartupErrors.h"

namespace qx {
namespace {

// Each attempt takes its result from the script, in order: true succeeds, false fails
// with a ServerError whose id is the attempt's number.
class ScriptedCommand : public ExecuteLimitCommand {
public:
    ScriptedCommand(int limit, std::vector<bool> script) : limit_(limit), script_(std::move(script)) {
        registerCompleteCallback(
            [this](const inject::CommandOutcome& outcome) { completions.push_back(outcome); });
    }
    void execute() override {
        // A negative limit leaves setLimit() uncalled, so the command's own default applies; 0 is
        // passed on as a real value.
        if (limit_ >= 0) {
            setLimit(limit_);
        }
        executeInternal();
    }
    void executeInternal() override {
        // The count goes up before the outcome is dispatched, because dispatchFail() can call this
        // method again before it returns; a later increment would give the nested run the same
        // attempt number.
        const std::size_t attempt = runs++;
        // Attempts past the end of the script fail, so an empty script fails each time.
        if (attempt < script_.size() && script_[attempt]) {
            dispatchComplete(true);
        } else {
            dispatchFail(std::make_exception_ptr(ServerError(static_cast<int>(attempt) + 1)));
        }
    }
    std::size_t runs = 0;
    std::vector<inject::CommandOutcome> completions;

private:
    int limit_;
    std::vector<bool> script_;
};

// Rethrows the stored error to read its id. The pointer must not be null, as rethrowing null is
// undefined; -1 stands for an error that is not a ServerError.
int errorId(const inject::CommandOutcome& outcome) {
    try {
        std::rethrow_exception(outcome.error);
    } catch (const ServerError& error) {
        return error.errorID();
    } catch (...) {
        return -1;
    }
}

TEST(ExecuteLimitCommand, CountsFailuresUpToTheLimit) {
    struct Case {
        const char* name;
        int limit;  // -1: never set
        std::vector<bool> script;
        std::size_t runs;
        bool success;
        int errorId;  // 0: none
    };
    // An unset limit, 0 and 1 all end after the first failure. With limit 2 and the script fail,
    // fail, succeed, the second failure uses up the limit: two runs, error id 2, and the scripted
    // success is not reached.
    const std::vector<Case> cases = {
        {"every attempt fails", 3, {false, false, false}, 3, false, 3},
        {"second attempt succeeds", 3, {false, true}, 2, true, 0},
        {"limit never set", -1, {false, true}, 1, false, 1},
        {"limit 0", 0, {false, true}, 1, false, 1},
        {"limit 1", 1, {false, true}, 1, false, 1},
        {"limit 2", 2, {false, false, true}, 2, false, 2},
        {"first succeeds", 3, {true}, 1, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedCommand command(c.limit, c.script);
        command.execute();
        EXPECT_EQ(command.runs, c.runs);
        ASSERT_EQ(command.completions.size(), 1u);
        EXPECT_EQ(command.completions[0].success, c.success);
        // Success rows skip this, since their outcome need not hold an error to rethrow.
        if (c.errorId != 0) {
            EXPECT_EQ(errorId(command.completions[0]), c.errorId);
        }
    }
}

TEST(ExecuteLimitCommand, LateFailureAfterSuccessChangesNothing) {
    ScriptedCommand command(3, {false, true});
    command.execute();
    // Only two of the three attempts are used, so a command that did not treat itself as finished
    // would show a third run.
    command.dispatchFail(std::make_exception_ptr(ServerError(ServerError::SERVER_CONNECT)));
    EXPECT_EQ(command.runs, 2u);
    ASSERT_EQ(command.completions.size(), 1u);
    EXPECT_TRUE(command.completions[0].success);
}

TEST(ExecuteLimitCommand, FailureAfterCancelNeitherRepeatsNorCompletes) {
    // execute() is not called, so a run counted here could come only from a repeat after a
    // failure.
    ScriptedCommand command(3, {});
    command.setLimit(3);
    command.cancel();
    command.dispatchFail();
    command.dispatchFailWithErrorCode(ServerError::GET_CONFIG, std::string("data"));
    EXPECT_EQ(command.runs, 0u);
    EXPECT_TRUE(command.completions.empty());
    EXPECT_EQ(command.attempts(), 0);
}

TEST(ExecuteLimitCommand, FailWithErrorCodeGivesADataErrorAndCompleteFalseEndsAtOnce) {
    struct Coded : ExecuteLimitCommand {
        void executeInternal() override { dispatchFailWithErrorCode(7, std::string("why")); }
    } coded;
    inject::CommandOutcome seen;
    coded.registerCompleteCallback([&](const inject::CommandOutcome& outcome) { seen = outcome; });
    coded.setLimit(1);
    coded.execute();
    try {
        std::rethrow_exception(seen.error);
    } catch (const DataError& error) {
        EXPECT_EQ(error.errorID(), 7);
        ASSERT_NE(error.dataAs<std::string>(), nullptr);
        EXPECT_EQ(*error.dataAs<std::string>(), "why");
    }

    ScriptedCommand refused(3, {});
    refused.setLimit(3);
    // No attempt has been used and the limit is 3, yet the explicit refusal completes the command
    // without a retry.
    refused.dispatchComplete(false, {}, std::make_exception_ptr(ServerError(ServerError::SERVER_CONNECT)));
    ASSERT_EQ(refused.completions.size(), 1u);
    EXPECT_FALSE(refused.completions[0].success);
}

TEST(ExecuteLimitCommand, AConnectionErrorEndsAtOnceAnyOtherFailureIsOneAttempt) {
    using Failure = ExecuteLimitCommand::RequestFailure;
    // Every attempt fails the same way, with a ServerError naming the attempt.
    struct Failing : ExecuteLimitCommand {
        explicit Failing(Failure f) : failure(f) {}
        void executeInternal() override {
            // Counted before dispatching, so the ids run 1, 2, 3 and the id in the outcome tells
            // which attempt's error was delivered: the last one made.
            ++runs;
            dispatchRequestFailure(failure, std::make_exception_ptr(ServerError(runs)));
        }
        Failure failure;
        int runs = 0;
    };
    struct Case {
        const char* name;
        Failure failure;
        int runs;
    };
    for (const Case& c : {Case{"connection error", Failure::ConnectionError, 1},
                          Case{"error", Failure::Error, 3}, Case{"time-out", Failure::TimeOut, 3}}) {
        SCOPED_TRACE(c.name);
        Failing command(c.failure);
        std::vector<inject::CommandOutcome> completions;
        command.registerCompleteCallback(
            [&](const inject::CommandOutcome& outcome) { completions.push_back(outcome); });
        command.setLimit(3);
        command.execute();
        EXPECT_EQ(command.runs, c.runs);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_FALSE(completions[0].success);
        EXPECT_EQ(errorId(completions[0]), c.runs);
    }
    EXPECT_EQ(ExecuteLimitCommand::errorFailure(true), Failure::ConnectionError);
    EXPECT_EQ(ExecuteLimitCommand::errorFailure(false), Failure::Error);
}

TEST(ExecuteLimitCommand, BaseWorkMustBeOverridden) {
    ExecuteLimitCommand command;
    try {
        command.execute();
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Override this method");
    }
}

}  // namespace
}  // namespace qx
