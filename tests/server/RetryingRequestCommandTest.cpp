#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/StartupErrors.h"
#include "server/OperationError.h"
#include "server/RetryingRequestCommand.h"

namespace qx::server {
namespace {

// Each attempt sends one request, kept here for the test to answer; a reply of 1 is
// useful and completes the command, anything else costs an attempt.
class SendingCommand final : public RetryingRequestCommand {
public:
    SendingCommand(int limit, Failure failure) : limit_(limit), failure_(std::move(failure)) {
        registerCompleteCallback(
            [this](const inject::CommandOutcome& outcome) { completions.push_back(outcome); });
    }
    void execute() override {
        setLimit(limit_);
        executeInternal();
    }
    void executeInternal() override {
        sent.push_back(retryingResponder(
            [this](const Result& r) {
                const auto* value = r.get<int>();
                if (value == nullptr || *value != 1) {
                    dispatchFail(failure_.error);
                    return;
                }
                dispatchComplete(true);
            },
            [this](const OperationError& e) { said.push_back("error " + std::to_string(e.errorID())); },
            [this] { said.emplace_back("time out"); }, failure_));
    }

    std::vector<std::shared_ptr<IResponder>> sent;
    std::vector<std::string> said;
    std::vector<inject::CommandOutcome> completions;

private:
    int limit_;
    Failure failure_;
};

OperationError operationError(int id) {
    return OperationError(id, "refused");
}

// The error id of a failure: a ServerError's or an OperationError's, 0 for none.
int errorId(const inject::CommandOutcome& outcome) {
    if (!outcome.error) {
        return 0;
    }
    try {
        std::rethrow_exception(outcome.error);
    } catch (const ServerError& error) {
        return error.errorID();
    } catch (const OperationError& error) {
        return error.errorID();
    } catch (...) {
        return -1;
    }
}

enum class Answer { Useful, Useless, TimeOut, Error, ConnectionError };

void answer(IResponder& responder, Answer a) {
    switch (a) {
        case Answer::Useful:
            responder.resultHandler(Result(1));
            break;
        case Answer::Useless:
            responder.resultHandler(Result(2));
            break;
        case Answer::TimeOut:
            responder.timeOutHandler();
            break;
        case Answer::Error:
            responder.errorHandler(operationError(OperationError::ERROR_STATUS));
            break;
        case Answer::ConnectionError:
            responder.errorHandler(operationError(OperationError::NOT_CONNECTED));
            break;
    }
}

TEST(RetryingRequestCommand, EachAnswerOfAnAttemptEitherEndsTheCommandOrSendsAgain) {
    const RetryingCommand::Failure configFailure{
        .error = std::make_exception_ptr(ServerError(ServerError::GET_CONFIG))};
    struct Case {
        const char* name;
        RetryingCommand::Failure failure;
        std::vector<Answer> answers;  // one per request, in order
        std::size_t sent;
        std::optional<bool> success;  // none: still running
        int errorId;
    };
    const std::vector<Case> cases = {
        {"success first time", {}, {Answer::Useful}, 1, true, 0},
        {"time-out then success", {}, {Answer::TimeOut, Answer::Useful}, 2, true, 0},
        {"error then success", {}, {Answer::Error, Answer::Useful}, 2, true, 0},
        {"useless reply then success", {}, {Answer::Useless, Answer::Useful}, 2, true, 0},
        {"a time-out is one attempt of three", {}, {Answer::TimeOut}, 2, std::nullopt, 0},
        {"connection error ends at once", {}, {Answer::ConnectionError}, 1, false, 0},
        {"connection error ends at once with the command's error",
         configFailure,
         {Answer::ConnectionError},
         1,
         false,
         ServerError::GET_CONFIG},
        {"connection error counted where the caller says so",
         {.connectionEndsAtOnce = false},
         {Answer::ConnectionError, Answer::Useful},
         2,
         true,
         0},
        {"the count spent fails with the command's error",
         configFailure,
         {Answer::TimeOut, Answer::Error, Answer::TimeOut},
         3,
         false,
         ServerError::GET_CONFIG},
        {"the count spent without an error",
         {},
         {Answer::Error, Answer::TimeOut, Answer::Useless},
         3,
         false,
         0},
        {"an error reply fails with itself where the caller says so",
         {.withReplyError = true},
         {Answer::TimeOut, Answer::TimeOut, Answer::Error},
         3,
         false,
         OperationError::ERROR_STATUS},
        {"a time-out never carries the reply's error",
         {.withReplyError = true},
         {Answer::Error, Answer::Error, Answer::TimeOut},
         3,
         false,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SendingCommand command(3, c.failure);
        command.execute();
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            ASSERT_EQ(command.sent.size(), i + 1);
            answer(*command.sent[i], c.answers[i]);
        }
        EXPECT_EQ(command.sent.size(), c.sent);
        if (!c.success) {
            EXPECT_TRUE(command.isRunning());
            EXPECT_TRUE(command.completions.empty());
            continue;
        }
        ASSERT_EQ(command.completions.size(), 1u);
        EXPECT_EQ(command.completions[0].success, *c.success);
        EXPECT_EQ(errorId(command.completions[0]), c.errorId);
    }
}

TEST(RetryingRequestCommand, TellsWhyBeforeEachCountedAttempt) {
    SendingCommand command(2, {});
    command.execute();
    answer(*command.sent[0], Answer::TimeOut);
    answer(*command.sent[1], Answer::Error);
    EXPECT_EQ(command.said, (std::vector<std::string>{"time out", "error 5"}));
    ASSERT_EQ(command.completions.size(), 1u);
    EXPECT_FALSE(command.completions[0].success);
}

TEST(RetryingRequestCommand, AnswersAfterTheEndChangeNothing) {
    for (const Answer last : {Answer::Useful, Answer::TimeOut, Answer::ConnectionError}) {
        SCOPED_TRACE(static_cast<int>(last));
        SendingCommand command(2, {});
        command.execute();
        answer(*command.sent[0], Answer::TimeOut);
        answer(*command.sent[1], last);
        const std::size_t sent = command.sent.size();
        const std::size_t said = command.said.size();
        // Late answers of every request, the first one's included.
        for (const Answer late : {Answer::Useful, Answer::TimeOut, Answer::Error, Answer::ConnectionError}) {
            answer(*command.sent[0], late);
            answer(*command.sent[1], late);
        }
        EXPECT_EQ(command.sent.size(), sent);
        EXPECT_EQ(command.said.size(), said);
        ASSERT_EQ(command.completions.size(), 1u);
        EXPECT_EQ(command.completions[0].success, last == Answer::Useful);
    }
}

TEST(RetryingRequestCommand, ACommandGoneWhileWaitingSendsNothingMore) {
    SendingCommand cancelled(3, {});
    cancelled.execute();
    cancelled.cancel();
    answer(*cancelled.sent[0], Answer::TimeOut);
    answer(*cancelled.sent[0], Answer::Error);
    EXPECT_EQ(cancelled.sent.size(), 1u);
    EXPECT_TRUE(cancelled.said.empty());
    EXPECT_TRUE(cancelled.completions.empty());

    std::shared_ptr<IResponder> waiting;
    {
        SendingCommand destroyed(3, {});
        destroyed.execute();
        waiting = destroyed.sent[0];
    }
    // Would touch the destroyed command if it got through.
    answer(*waiting, Answer::TimeOut);
    answer(*waiting, Answer::Useful);
}

// A handler that ends the command itself leaves nothing to count.
TEST(RetryingRequestCommand, AHandlerThatEndsTheCommandIsNotCountedOnTop) {
    struct Ending final : RetryingRequestCommand {
        void executeInternal() override {
            ++runs;
            responder = retryingResponder([](const Result&) {}, [this](const OperationError&) { cancel(); },
                                          [this] { dispatchComplete(false); });
        }
        std::shared_ptr<IResponder> responder;
        int runs = 0;
    };
    Ending timedOut;
    inject::CommandOutcome seen;
    timedOut.registerCompleteCallback([&](const inject::CommandOutcome& o) { seen = o; });
    timedOut.setLimit(3);
    timedOut.execute();
    timedOut.responder->timeOutHandler();
    EXPECT_EQ(timedOut.runs, 1);
    EXPECT_FALSE(seen.success);

    Ending refused;
    refused.setLimit(3);
    refused.execute();
    refused.responder->errorHandler(operationError(OperationError::ERROR_STATUS));
    EXPECT_EQ(refused.runs, 1);
    EXPECT_EQ(refused.attempts(), 0);
}

}  // namespace
}  // namespace qx::server
