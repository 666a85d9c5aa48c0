#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/ExecuteLimitCommand.h"
#include "server/IResponder.h"

namespace qx::tourney {

// What an error reply or a time-out does to a command that tries again.
enum class FailedReply {
    Retried,  // counts as a failed attempt, whatever the error
    ByKind,   // as ExecuteLimitCommand::dispatchRequestFailure: a closed connection ends it at once
};

// The replies of one attempt's request: the result goes to onResult; an error reply and a
// time-out are logged under what was asked and reported as failed says.
template <class Command, class Logger, class OnResult>
std::shared_ptr<server::Responder> requestReplies(Command& command, const Logger& logger, std::string what,
                                                  FailedReply failed, OnResult onResult) {
    using Failure = ExecuteLimitCommand::RequestFailure;
    return server::Responder::make(
        command.guarded(std::move(onResult)),
        command.guarded([&command, logger, what, failed](const server::OperationError& error) {
            logger->error("{0} error: {1}", what, error.errorID());
            if (failed == FailedReply::Retried) {
                command.dispatchFail();
            } else {
                command.dispatchRequestFailure(ExecuteLimitCommand::errorFailure(error.isConnectionError()));
            }
        }),
        command.guarded([&command, logger, what, failed] {
            logger->error("{0} time out", what);
            if (failed == FailedReply::Retried) {
                command.dispatchFail();
            } else {
                command.dispatchRequestFailure(Failure::TimeOut);
            }
        }));
}

}  // namespace qx::tourney
